/*
 * Looks up a term, passes it through the parentheses fix and only then fills the placeholders, so
 * inserted arguments are not altered.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/format.h"
#include "engine/locale/localization.h"
#include "screens/language/panel_change_language.h"

/// The translation of `term` with its placeholders filled.
template <class... Arguments>
std::string FormatTerm(std::string_view term, const Arguments&... arguments) {
    return engine::Format(PanelChangeLanguage::FixRtlParentheses(engine::Translate(term)), arguments...);
}
