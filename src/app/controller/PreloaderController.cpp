/*
 * Turns a list of busy ids into show and hide signals, so overlapping tasks share one overlay: it
 * is announced for the first id and withdrawn after the last.
 */
#include "app/controller/PreloaderController.hpp"

#include <algorithm>

#include "app/domain/PreloaderEvent.hpp"
#include "foundation/injection/Injector.hpp"

namespace vesk::app {

void PreloaderController::initInject() {
    model_ = foundation::Injector::getInstance().injectById<PreloaderModel>(PreloaderModel::ID);
}

void PreloaderController::destroy() {
    // Once the model is gone, the methods that change or announce the list return early.
    AbstractInjectable::destroy();
    model_.reset();
}

void PreloaderController::addPreloadItem(const std::string& id) {
    if (!model_ || isHeld(id)) return;
    model_->preloadList.push_back(id);
    // Adding "a" sends SHOW and adding "b" sends nothing; removing "a" is silent too, and removing
    // "b" sends HIDE.
    if (model_->preloadList.size() == 1) dispatcher()->dispatch(PreloaderEvent::SHOW, this);
}

void PreloaderController::removePreloadItem(const std::string& id) {
    if (!model_) return;
    auto& list = model_->preloadList;
    const auto it = std::find(list.begin(), list.end(), id);
    // Erasing one entry is enough, because `addPreloadItem` refuses duplicates.
    if (it != list.end()) list.erase(it);
    if (list.empty()) dispatcher()->dispatch(PreloaderEvent::HIDE, this);
}

void PreloaderController::refresh() {
    if (!model_) return;
    if (model_->preloadList.empty()) dispatcher()->dispatch(PreloaderEvent::HIDE_DIRECT, this);
}

bool PreloaderController::isHeld(const std::string& id) const {
    if (!model_) return false;
    const auto& list = model_->preloadList;
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace vesk::app
