#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/IListItemRenderer.hpp"
#include "platform/ui/ToggleButton.hpp"

namespace vesk::platform {

class StyleNameFunctionStyleProvider;
class Texture;

// The kit's row: a toggle button showing the item's label and, optionally, an icon picture. The label is
// the item itself when it is a string, else its field `labelField` (records are shared DataRecords), or what
// labelFunction gives; the icon is the texture in the field `iconSourceField` or from iconSourceFunction.
// A tap on a row selects it through its list.
class DefaultListItemRenderer : public ToggleButton, public IListItemRenderer {
public:
    // The class's style provider (the theme fills it).
    static inline std::shared_ptr<StyleNameFunctionStyleProvider> globalStyleProvider;

    DefaultListItemRenderer();

    // The row protocol of the list.
    const std::any& data() const override { return data_; }
    void setData(const std::any& item) override;
    int index() const override { return index_; }
    void setIndex(int index) override { index_ = index; }
    ListView* owner() const override { return owner_; }
    void setOwner(ListView* owner) override { owner_ = owner; }
    bool isSelected() const override { return ToggleButton::isSelected(); }
    void setIsSelected(bool selected) override { ToggleButton::setIsSelected(selected); }

    // How an item gives its label and icon.
    const std::string& labelField() const { return labelField_; }
    void setLabelField(const std::string& v);
    void setLabelFunction(std::function<std::string(const std::any&)> fn);
    const std::string& iconSourceField() const { return iconField_; }
    void setIconSourceField(const std::string& v);
    void setIconSourceFunction(std::function<std::shared_ptr<Texture>(const std::any&)> fn);

    // The label an item shows with these settings.
    std::string itemToLabel(const std::any& item) const;

protected:
    std::shared_ptr<IStyleProvider> defaultStyleProvider() const override;
    void draw() override;

private:
    // The icon texture of an item, or null.
    std::shared_ptr<Texture> itemToIcon(const std::any& item) const;
    // Replaces the icon picture when the item's texture changed.
    void refreshIcon();

    std::any data_;
    int index_ = -1;
    ListView* owner_ = nullptr;
    std::string labelField_ = "label";
    std::string iconField_;
    std::function<std::string(const std::any&)> labelFunction_;
    std::function<std::shared_ptr<Texture>(const std::any&)> iconFunction_;
    std::shared_ptr<Texture> iconTexture_;
};

}  // namespace vesk::platform
