/*
 * Names the popup's period and shown flag for the visitor.
 */
#include "data/types/score_popup.h"

#include "data/store/record_fields.h"

void ScorePopup::ListFields(RecordFields& field) {
    field("Type", Type);
    field("IsShown", IsShown);
}
