/*
 * Files nodes by channel in two registries, an array and a map, and delivers a published value by
 * walking one of them. Text, integer and float values go through the array unless mUseHashmap
 * selects the map; bool values and bare signals use the map in either case. Walk serves both
 * registries, passing over disabled nodes and dropping dead references.
 */
#include "race/hud/output/OutputManager.h"

#include <algorithm>

#include "race/hud/output/OutputNode.h"

namespace vd {

namespace {

bool Contains(const std::vector<engine::Ref<OutputNode>>& list, const OutputNode* node) {
    return std::any_of(list.begin(), list.end(), [node](const auto& r) { return r.get() == node; });
}

}  // namespace

// Fills both registries, so the node can receive every kind of publish. It is filed under the
// channel it has now; changing the field later does not move it.
void OutputManager::RegisterOutputNode(OutputNode* node) {
    if (!node || !IsUsableChannel(node->channel)) return;
    RegisterOutputNode2(node);
    NodeList& list = mOutputNodes[node->channel];
    if (!Contains(list, node)) list.emplace_back(node);
}

// Array registry only: a node added just here gets no bool or signal, and nothing at all while
// mUseHashmap is set.
void OutputManager::RegisterOutputNode2(OutputNode* node) {
    if (!node || !IsUsableChannel(node->channel)) return;
    NodeList& list = mOutputNodeListArray[static_cast<std::size_t>(node->channel)];
    if (!Contains(list, node)) list.emplace_back(node);
}

OutputManager::NodeList* OutputManager::ArrayList(EOutputChannel channel) {
    if (!IsUsableChannel(channel)) return nullptr;
    if (mUseHashmap) return MapList(channel);
    return &mOutputNodeListArray[static_cast<std::size_t>(channel)];
}

OutputManager::NodeList* OutputManager::MapList(EOutputChannel channel) {
    // Looks up with find, as operator[] would add an empty list for a channel nobody registered
    // on.
    auto it = mOutputNodes.find(channel);
    return it == mOutputNodes.end() ? nullptr : &it->second;
}

template <typename F>
void OutputManager::Walk(NodeList* list, F&& deliver) {
    if (!list) return;
    bool dead = false;
    ++mWalking;
    // By index: a target may register another node while it is being called.
    for (std::size_t i = 0; i < list->size(); ++i) {
        OutputNode* node = (*list)[i].get();
        if (!node) {
            dead = true;
            continue;
        }
        if (node->enabled()) deliver(*node);
    }
    --mWalking;
    // A target may publish again from inside deliver. Erasing in that inner walk would shift
    // entries under the outer walk's index, so only the outermost walk erases.
    if (dead && mWalking == 0)
        list->erase(std::remove_if(list->begin(), list->end(), [](const auto& r) { return !r; }), list->end());
}

void OutputManager::SetData(EOutputChannel channel, std::string_view value) {
    Walk(ArrayList(channel), [value](OutputNode& n) { n.SetData(value); });
}

void OutputManager::SetData(EOutputChannel channel, std::int32_t value) {
    Walk(ArrayList(channel), [value](OutputNode& n) { n.SetData(value); });
}

void OutputManager::SetData(EOutputChannel channel, float value) {
    Walk(ArrayList(channel), [value](OutputNode& n) { n.SetData(value); });
}

void OutputManager::SetData(EOutputChannel channel, bool value) {
    Walk(MapList(channel), [value](OutputNode& n) { n.SetData(value); });
}

void OutputManager::SetData(EOutputChannel channel) {
    Walk(MapList(channel), [](OutputNode& n) { n.SetData(); });
}

int OutputManager::NodeCount(EOutputChannel channel) const {
    if (!IsUsableChannel(channel)) return 0;
    const auto& list = mOutputNodeListArray[static_cast<std::size_t>(channel)];
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& r) { return bool(r); }));
}

int OutputManager::MapNodeCount(EOutputChannel channel) const {
    // Needs no range check: registration keeps channels outside 0..20 out of the map.
    auto it = mOutputNodes.find(channel);
    if (it == mOutputNodes.end()) return 0;
    return static_cast<int>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& r) { return bool(r); }));
}

}  // namespace vd
