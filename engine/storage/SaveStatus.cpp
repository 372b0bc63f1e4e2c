/*
 * A repeated trouble is not recounted, and Saved keeps the count: NoSpace, NoSpace, Saved, NoSpace
 * makes two reports.
 */
#include "engine/storage/SaveStatus.h"

#include <utility>

namespace engine {

void SaveStatus::Report(Trouble trouble, std::string detail) {
    if (trouble == Trouble::None) return Saved();
    if (trouble != mTrouble) ++mReports;
    mTrouble = trouble;
    mDetail = std::move(detail);
}

void SaveStatus::Saved() {
    mTrouble = Trouble::None;
    mDetail.clear();
}

}  // namespace engine
