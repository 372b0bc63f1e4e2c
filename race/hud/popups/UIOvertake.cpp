/*
 * Overtake takes the next label, moves its container to the chosen side, and chains two fades: 0.1
 * s in, then 1 s out while the label rises. mFades runs parallel to OvertakeLabels, so one index
 * serves both. Overtake rebuilds the fades when the two counts differ.
 */
#include "race/hud/popups/UIOvertake.h"

#include <string>

#include "core/ui/transitions/TweenedPositionTransition.h"

namespace vd {

void UIOvertake::Start() {
    mFades.clear();
    for (auto& label : OvertakeLabels) mFades.emplace_back(label.get(), 0.0f);
}

void UIOvertake::Overtake(int side, std::string_view text) {
    if (mFades.size() != OvertakeLabels.size()) Start();
    if (OvertakeLabels.empty()) return;
    if (index < 0 || index >= static_cast<int>(OvertakeLabels.size())) index = 0;
    const auto i = static_cast<std::size_t>(index);
    if (i < Containers.size())
        if (auto* c = Containers[i].get())
            c->transform()->SetLocalPosition({side > 0 ? 250.0f : side < 0 ? -250.0f : 0.0f, 0, 0});
    // The turn passes even if this label is missing; three labels go 0, 1, 2, 0.
    index = (index + 1) % static_cast<int>(OvertakeLabels.size());

    auto* label = OvertakeLabels[i].get();
    if (!label) return;
    label->SetText("+" + std::string(text));
    FadeAnimatedEnable& fade = mFades[i];
    if (fade.IsRunning()) fade.Cancel(true);
    label->transform()->SetLocalPosition({0, 0, 0});
    engine::Ref<engine::ui::UILabel> ref(label);
    fade.Show(0.1f, 0.0f, [this, ref, i] {
        auto* l = ref.get();
        // mFades may have been rebuilt since, hence the index and this check.
        if (!l || i >= mFades.size()) return;
        TweenedPositionTransition(l, {0, 300, 0}, 1.0f, 0.0f, {}, {}, 2, true);
        mFades[i].Hide(1.0f, 0.0f);
    });
}

}  // namespace vd
