#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/text/NumberPattern.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "race/hud/output/OutputChannel.h"

namespace vd {

// Binds one bus channel to a property or method of a component on its own object, named as
// text and resolved once through the binding registry when the node is created. Every value
// published on the channel is converted to the target's kind and handed over.
class OutputNode : public engine::Behaviour {
public:
    EOutputChannel channel = EOutputChannel::ZERO;
    std::string componentName;
    std::string PropertyName;
    std::string MethodName;
    std::string MethodArg;  // empty: a method without a parameter
    std::string stringFormat = "0.00";
    std::string prefix;  // appended after the value when the target takes text

    void Awake() override;
    void Start() override;

    // Resolves the names now (Awake does it once). False when nothing was found.
    bool Bind();
    bool Bound() const { return mBound; }
    engine::ui::ValueKind TargetKind() const { return mKind; }
    // Why the names did not resolve; empty when they did.
    const std::string& BindError() const { return mBindError; }

    void SetData(std::string_view value);
    void SetData(std::int32_t value);
    void SetData(float value);
    void SetData(bool value);
    void SetData();

private:
    void Text(std::string_view value);

    bool mBound = false;
    engine::ui::ValueKind mKind = engine::ui::ValueKind::None;
    engine::ui::BoundCall mCall;
    std::string mBindError;
    NumberPattern mPattern{"0.00"};
};

}  // namespace vd
