#pragma once

#include <string_view>
#include <vector>

#include "core/ui/enablers/FadeAnimatedEnable.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// The "+..." labels an overtake raises: each rises 300 units over 1 s of real time while it
// fades out. The labels are used in turn, so a popup is cut short only when as many overtakes
// as there are labels follow within its 1.1 s.
class UIOvertake : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::UIWidget>> Containers;
    std::vector<engine::Ref<engine::ui::UILabel>> OvertakeLabels;

    void Start() override;
    // side: 1 right, -1 left, 0 middle.
    void Overtake(int side, std::string_view text);

    int index = 0;

private:
    std::vector<FadeAnimatedEnable> mFades;
};

}  // namespace vd
