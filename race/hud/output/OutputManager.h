#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Object.h"
#include "race/hud/output/OutputChannel.h"

namespace vd {

class OutputNode;

// The HUD's publish bus: publishers push a value into a channel and every enabled node of that
// channel gets it, converted for its target. Nodes are held weakly; a destroyed node is dropped
// the next time its channel is walked. Values are not kept: a node sees only what is published
// after it registered.
class OutputManager : public ZorvSingleManager<OutputManager> {
public:
    using EOutputChannel = vd::EOutputChannel;

    // Both registries, in registration order, each node at most once per channel. A node on
    // a channel outside 0..20 is not registered.
    void RegisterOutputNode(OutputNode* node);
    void RegisterOutputNode2(OutputNode* node);

    void SetData(EOutputChannel channel, std::string_view value);
    void SetData(EOutputChannel channel, const std::string& value) { SetData(channel, std::string_view(value)); }
    void SetData(EOutputChannel channel, const char* value) { SetData(channel, std::string_view(value)); }
    void SetData(EOutputChannel channel, std::int32_t value);
    void SetData(EOutputChannel channel, float value);
    void SetData(EOutputChannel channel, bool value);
    void SetData(EOutputChannel channel);  // a signal without a value

    // Live nodes registered on a channel (array registry / map registry).
    int NodeCount(EOutputChannel channel) const;
    int MapNodeCount(EOutputChannel channel) const;

    bool mUseHashmap = false;

private:
    using NodeList = std::vector<engine::Ref<OutputNode>>;
    template <typename F>
    void Walk(NodeList* list, F&& deliver);
    NodeList* ArrayList(EOutputChannel channel);
    NodeList* MapList(EOutputChannel channel);

    std::map<EOutputChannel, NodeList> mOutputNodes;
    std::array<NodeList, kUsableOutputChannels> mOutputNodeListArray;
    int mWalking = 0;
};

}  // namespace vd
