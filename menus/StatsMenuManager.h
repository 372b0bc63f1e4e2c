#pragma once

#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// The statistics page: the lifetime statistics and the driver points each earns. Labels are
// set by name ("StatsTotalDistanceValueLabel", "PointTotalPointLabel", ...); missing ones are
// skipped.
class StatsMenuManager : public engine::Behaviour {
public:
    std::map<std::string, engine::Ref<engine::ui::UILabel>> Labels;
    static bool IsKnownLabel(const std::string& name);

    void Initialize();
    engine::ui::UILabel* Label(const std::string& name) const;

private:
    void Set(const std::string& name, const std::string& text);
    std::string Text(const std::string& name) const;
};

}  // namespace vd
