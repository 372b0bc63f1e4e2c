/*
 * Checks the preference store's save status on each update and, when there is a trouble not yet
 * told, shows it in the UIMessageBox on the same object.
 */
#include "menus/dialogs/SaveTroubleNotice.h"

#include "engine/storage/PreferenceStore.h"
#include "localization/LocalizedStringBuilder.h"
#include "menus/dialogs/UIMessageBox.h"

namespace vd {

void SaveTroubleNotice::Update() {
    engine::SaveStatus& status = engine::PlayerPrefs::Store().saveStatus();
    if (!status.Untold()) return;
    UIMessageBox* box = GetComponent<UIMessageBox>();
    // Leaves before Told, so without a box the trouble stays untold and the next update tries
    // again.
    if (!box) return;
    status.Told();
    const LocalizedStringBuilder& texts = *LocalizedStringBuilder::Instance();
    box->ShowWithOneButton(texts.CannotSave(),
                           status.trouble() == engine::SaveStatus::Trouble::NoSpace ? texts.NoSpaceToSave()
                                                                                    : texts.CannotWriteToSave(),
                           texts.Done());
}

}  // namespace vd
