/*
 * Pairs the members of a text style with their names by chaining calls on one `Fields` object, so
 * a member added to the struct needs an entry here too.
 */
#include "engine/text/text_style.h"

#include "engine/assets/fields.h"

namespace engine {

void TextStyle::Describe(Fields& fields) {
    fields("size", size)("minScale", minScale)("weight", weight)("align", align)("verticalAlign",
                                                                                 verticalAlign);
    fields("rightToLeft", rightToLeft);
    fields("wrap", wrap)("markup", markup)("lineHeight", lineHeight)("outline", outline)("outlineColor",
                                                                                         outlineColor);
}

}  // namespace engine
