/*
 * Publishes the garage, career list and cloud save classes to the binding registry, so that
 * layouts can set their members and name their click handlers. RegisterGarageBindings is the entry
 * point and runs four helpers, each for its own group of types, with no type registered twice.
 * Object references mostly follow one path: the setter gets a GameObject, finds the wanted
 * component with On and stores it as an engine::Ref. Refs does this for whole tables of members,
 * and AllOn for lists of objects. No state is kept here; everything goes into the registry.
 */
#include "menus/garage/GarageBindings.h"

#include <string>
#include <vector>

#include "engine/ui/controls/UIButton.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/controls/UISlider.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UITexture.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"
#include "menus/dialogs/UISaveLoad.h"
#include "menus/garage/GarageManager.h"
#include "menus/garage/MenuCarrierManager.h"
#include "menus/garage/UIGarage.h"
#include "menus/garage/UIScrollClickItemManager.h"
#include "menus/garage/UISliderMinMax.h"
#include "menus/garage/ZorvColorPicker.h"

namespace vd {

namespace {

using engine::GameObject;
using Objects = std::vector<GameObject*>;

// C cannot be deduced from the argument, so each caller names the component it wants. go must not
// be null, as it is dereferenced at once; the same holds for the objects in the list given to
// AllOn.
template <typename C>
engine::Ref<C> On(GameObject* go) {
    return engine::Ref<C>(go->GetComponent<C>());
}

// One Ref is added per object and in the same order, so index i of the result belongs to index i
// of the list. An empty list gives an empty vector.
template <typename C>
std::vector<engine::Ref<C>> AllOn(const Objects& objects) {
    std::vector<engine::Ref<C>> refs;
    for (GameObject* go : objects) refs.emplace_back(go->GetComponent<C>());
    return refs;
}

// Object-reference properties of one widget type: name -> member.
template <typename T, typename C, typename B>
void Refs(B& builder, const char* typeName, std::initializer_list<std::pair<const char*, engine::Ref<C> T::*>> members) {
    // Callers name T and C, because the braced table cannot supply them; B alone is deduced, from
    // the builder. The lambda copies the member pointer, as the table is gone once the registering
    // call has finished. The word template is required because builder's type depends on B:
    // without it the < would be read as a comparison.
    for (const auto& [name, member] : members)
        builder.template Property<GameObject*>(name, typeName, [member](T& t, GameObject* go) { t.*member = On<C>(go); });
}

// Registers the controls and small helpers that the screens refer to. A texture's width and height
// setters each pass the other side's current value along, because SetDimensions takes both:
// starting from 100 x 100, a width of 256 asks for 256 x 100, and a height of 64 after that asks
// for 256 x 64.
void RegisterWidgets(engine::ui::BindingRegistry& registry) {
    using engine::ui::UISlider;
    registry.Type<UISlider>("UISlider")
        .Property<GameObject*>("foreground", "UIWidget",
                               [](UISlider& s, GameObject* go) { s.foregroundWidget = On<engine::ui::UIWidget>(go); })
        .Property<float>("value", 0, 1, [](UISlider& s, float v) { s.SetValue(v, false); });
    // A texture sits on an object of its own kind: its size and depth come from here.
    registry.Type<engine::ui::UITexture>("UITexture")
        .Property<int>("width", 0, 8192, [](engine::ui::UITexture& t, int w) { t.SetDimensions(w, t.height()); })
        .Property<int>("height", 0, 8192, [](engine::ui::UITexture& t, int h) { t.SetDimensions(t.width(), h); })
        .Property<int>("depth", -100, 1000, [](engine::ui::UITexture& t, int d) { t.SetDepth(d); });
    // The label setter looks up a component on the object it is given, while characterLimit is
    // written straight to the field, with 0 and 64 as the bounds handed to the registry.
    registry.Type<engine::ui::UIInput>("UIInput")
        .Property<GameObject*>("label", "UILabel",
                               [](engine::ui::UIInput& i, GameObject* go) { i.label = On<engine::ui::UILabel>(go); })
        .Property<int>("characterLimit", 0, 64, [](engine::ui::UIInput& i, int n) { i.characterLimit = n; });

    // The builder is kept in a variable because Refs takes it by non-const reference and is called
    // on it twice, once for widgets and once for labels.
    auto bar = registry.Type<UISliderMinMax>("UISliderMinMax");
    bar.Property<int>("LabelDecimals", 0, 3, [](UISliderMinMax& b, int d) { b.LabelDecimals = d; });
    bar.Property<GameObject*>("Slider", "UISlider", [](UISliderMinMax& b, GameObject* go) { b.Slider = On<UISlider>(go); });
    // The string and the second template argument name the same type and must be changed together:
    // the registry gets the string, On looks up the type.
    Refs<UISliderMinMax, engine::ui::UIWidget>(bar, "UIWidget",
                                               {{"MinSprite", &UISliderMinMax::MinSprite}, {"MaxSprite", &UISliderMinMax::MaxSprite}});
    Refs<UISliderMinMax, engine::ui::UILabel>(bar, "UILabel",
                                              {{"ValueLabel", &UISliderMinMax::ValueLabel},
                                               {"MaxValueLabel", &UISliderMinMax::MaxValueLabel}});

    // thumb keeps the object's transform, so it needs no particular component and gives no type
    // name, whereas colorSpectrum needs a UITexture.
    registry.Type<ZorvColorPicker>("ZorvColorPicker")
        .Property<GameObject*>("colorSpectrum", "UITexture",
                               [](ZorvColorPicker& p, GameObject* go) { p.colorSpectrum = On<engine::ui::UITexture>(go); })
        .Property<GameObject*>("thumb", [](ZorvColorPicker& p, GameObject* go) { p.thumb = go->transform(); });

    registry.Type<UIScrollClickItemManager>("UIScrollClickItemManager")
        .Property<GameObject*>("CurrentActiveSprite", "UIWidget", [](UIScrollClickItemManager& m, GameObject* go) {
            m.CurrentActiveSprite = On<engine::ui::UIWidget>(go);
        });
    // Items point to their manager through mManager; the manager is given no list of items here.
    // ItemName arrives as a view and is copied into a string the item owns, so it does not depend
    // on the view's buffer. The lower bound for ID is -1 here, while MenuCarrierItem's starts at
    // 1.
    registry.Type<UIScrolClickItem>("UIScrolClickItem")
        .Property<GameObject*>("mManager", "UIScrollClickItemManager",
                               [](UIScrolClickItem& i, GameObject* go) { i.mManager = On<UIScrollClickItemManager>(go); })
        .Property<std::string_view>("ItemName", [](UIScrolClickItem& i, std::string_view n) { i.ItemName = std::string(n); })
        .Property<int>("ID", -1, 1000, [](UIScrolClickItem& i, int id) { i.ID = id; });
}

void RegisterGarage(engine::ui::BindingRegistry& registry) {
    using G = UIGarage;
    // The strings are the names layouts use and are separate from the C++ members. Renaming a
    // member leaves layouts working, while changing a string, even an oddly spelled one, breaks
    // each layout that uses the old name.
    auto garage = registry.Type<G>("UIGarage");
    Refs<G, UISliderMinMax>(garage, "UISliderMinMax",
                            {{"EngineLevelSlider", &G::EngineLevelSlider},
                             {"BrakeLevelSlider", &G::BrakeLevelSlider},
                             {"HandlingLevelSlider", &G::HandlingLevelSlider}});
    // These labels share one member type, so adding one takes a table row here and a matching
    // engine::Ref<UILabel> member in UIGarage.
    Refs<G, engine::ui::UILabel>(
        garage, "UILabel",
        {{"EngineCylinderLabel", &G::EngineCylinderLabel}, {"EngineSizeLabel", &G::EngineSizeLabel},
         {"EngineTypelabel", &G::EngineTypelabel}, {"PowerLabel", &G::PowerLabel}, {"PowerRPM", &G::PowerRPM},
         {"TorqueLabel", &G::TorqueLabel}, {"TorqueRPM", &G::TorqueRPM}, {"DriveTerrainLabel", &G::DriveTerrainLabel},
         {"MassLabel", &G::MassLabel}, {"TransmissionLabel", &G::TransmissionLabel}, {"PlateLabel", &G::PlateLabel},
         {"VehiclePriceLabel", &G::VehiclePriceLabel}, {"AccLabel", &G::AccLabel}, {"BrakingLabel", &G::BrakingLabel},
         {"TopSpeedLabelPF", &G::TopSpeedLabelPF}, {"PerfAccTimeLabel", &G::PerfAccTimeLabel},
         {"PerfBrakeTimeLabel", &G::PerfBrakeTimeLabel}, {"PerfHandlingLabel", &G::PerfHandlingLabel},
         {"PerfTopSpeedLabel", &G::PerfTopSpeedLabel}, {"PerformanceRatingValueLabel", &G::PerformanceRatingValueLabel},
         {"EngineUpgradeLevel", &G::EngineUpgradeLevel}, {"BrakeUpgradeLevel", &G::BrakeUpgradeLevel},
         {"HandlingUpgradeLevel", &G::HandlingUpgradeLevel}, {"EngineUpgradePrice", &G::EngineUpgradePrice},
         {"BrakeUpgradePrice", &G::BrakeUpgradePrice}, {"HandlingUpgradePrice", &G::HandlingUpgradePrice},
         {"RideHeightTuneLabel", &G::RideHeightTuneLabel}, {"FrontCamberTuneLabel", &G::FrontCamberTuneLabel},
         {"RearCamberTuneLabel", &G::RearCamberTuneLabel}, {"BodyPaintPrice", &G::BodyPaintPrice},
         {"RimPaintPrice", &G::RimPaintPrice}});
    Refs<G, engine::ui::UIButton>(garage, "UIButton",
                                  {{"EngineUpgradeButton", &G::EngineUpgradeButton},
                                   {"BrakeUpgradeButton", &G::BrakeUpgradeButton},
                                   {"HandlingUpgradeButton", &G::HandlingUpgradeButton}});
    // These are looked up and held as plain UIWidget although their names speak of sprites and
    // buttons, so what only a sprite or button offers is not reachable through them.
    Refs<G, engine::ui::UIWidget>(garage, "UIWidget",
                                  {{"EngineUpgratedSprite", &G::EngineUpgratedSprite},
                                   {"BrakeUpgratedSprite", &G::BrakeUpgratedSprite},
                                   {"HandlingUpgratedSprite", &G::HandlingUpgratedSprite},
                                   {"BodyColorChangeButtons", &G::BodyColorChangeButtons},
                                   {"RimColorChangeButtons", &G::RimColorChangeButtons}});
    Refs<G, ZorvColorPicker>(garage, "ZorvColorPicker",
                             {{"BodyColorPicker", &G::BodyColorPicker}, {"RimColorPicker", &G::RimColorPicker}});
    // A lone member of its type skips Refs and writes out the same lambda that Refs would have
    // made.
    garage.Property<GameObject*>("GearRatioTuneSlider", "UISlider",
                                 [](G& g, GameObject* go) { g.GearRatioTuneSlider = On<engine::ui::UISlider>(go); });
    garage.Property<GameObject*>("PlateInput", "UIInput",
                                 [](G& g, GameObject* go) { g.PlateInput = On<engine::ui::UIInput>(go); });
    // The object itself is stored, with no component lookup and no type name, so finding the sound
    // component is left to the code that uses it.
    garage.Property<GameObject*>("SoundController", [](G& g, GameObject* go) { g.SoundController = go; });
    // The pair type is spelled out so that each entry converts to one common type, void (G::*)().
    // A handler in this table therefore takes no arguments and returns nothing; one with another
    // signature would not compile.
    for (auto [name, method] : std::initializer_list<std::pair<const char*, void (G::*)()>>{
             {"OnEngineUpgradeButtonClicked", &G::OnEngineUpgradeButtonClicked},
             {"OnBrakeUpgradeButtonClicked", &G::OnBrakeUpgradeButtonClicked},
             {"OnHandlingUpgradeButtonClicked", &G::OnHandlingUpgradeButtonClicked},
             {"OnPurchaseVehicleButtonClicked", &G::OnPurchaseVehicleButtonClicked},
             {"OnDecreaseGearRatioButtonClicked", &G::OnDecreaseGearRatioButtonClicked},
             {"OnIncreaseGearRatioButtonClicked", &G::OnIncreaseGearRatioButtonClicked},
             {"OnDecreaseRideHeightButtonClicked", &G::OnDecreaseRideHeightButtonClicked},
             {"OnIncreaseRideHeightButtonClicked", &G::OnIncreaseRideHeightButtonClicked},
             {"OnDecreaseFrontCamberButtonClicked", &G::OnDecreaseFrontCamberButtonClicked},
             {"OnIncreaseFrontCamberButtonClicked", &G::OnIncreaseFrontCamberButtonClicked},
             {"OnDecreaseRearCamberButtonClicked", &G::OnDecreaseRearCamberButtonClicked},
             {"OnIncreaseRearCamberButtonClicked", &G::OnIncreaseRearCamberButtonClicked},
             {"OnAcceptBodyColorButtonClicked", &G::OnAcceptBodyColorButtonClicked},
             {"OnRejectBodyColorButtonClicked", &G::OnRejectBodyColorButtonClicked},
             {"OnAcceptRimColorButtonClicked", &G::OnAcceptRimColorButtonClicked},
             {"OnRejectRimColorButtonClicked", &G::OnRejectRimColorButtonClicked},
             {"OnPlateButtonClicked", &G::OnPlateButtonClicked}})
        garage.Method(name, method);

    using M = GarageManager;
    auto showroom = registry.Type<M>("GarageManager");
    // Handler names belong to the type they are registered on: OnNextCarClicked is a method of
    // GarageManager, not of UIGarage.
    showroom.Property<GameObject*>("SoundController", [](M& m, GameObject* go) { m.SoundController = go; })
        .Property<bool>("usePool", [](M& m, bool v) { m.usePool = v; })
        .Method("OnNextCarClicked", &M::OnNextCarClicked)
        .Method("OnPrevCarClicked", &M::OnPrevCarClicked)
        .Method("OnSelectVehicleClicked", &M::OnSelectVehicleClicked)
        .Method("OnBackButtonClicked", &M::OnBackButtonClicked);
}

void RegisterCareerList(engine::ui::BindingRegistry& registry) {
    // CarrierModeSelectorObject is registered with the type name UIScrollClickItemManager, yet the
    // member keeps the GameObject, so code that needs the component has to fetch it itself.
    registry.Type<MenuCarrierManager>("MenuCarrierManager")
        .Property<GameObject*>("CarrierModeSelectorObject", "UIScrollClickItemManager",
                               [](MenuCarrierManager& m, GameObject* go) { m.CarrierModeSelectorObject = go; })
        .Property<GameObject*>("SoundController", [](MenuCarrierManager& m, GameObject* go) { m.SoundController = go; });
    using I = MenuCarrierItem;
    auto item = registry.Type<I>("MenuCarrierItem");
    // The three mark lists take several objects under one name. Each setter assigns a whole new
    // vector, so setting a list again replaces the old marks and does not add to them: two objects
    // set after three leave two refs.
    item.Property<GameObject*>("mManager", "MenuCarrierManager",
                               [](I& i, GameObject* go) { i.mManager = On<MenuCarrierManager>(go); })
        .Property<int>("ID", 1, 1000, [](I& i, int id) { i.ID = id; })
        .Property<GameObject*>("LevelSprite", "UISprite", [](I& i, GameObject* go) { i.LevelSprite = On<engine::ui::UISprite>(go); })
        .Property<Objects>("EnabledMarkList", "UIWidget", [](I& i, const Objects& v) { i.EnabledMarkList = AllOn<engine::ui::UIWidget>(v); })
        .Property<Objects>("DisabledMarkList", "UIWidget",
                           [](I& i, const Objects& v) { i.DisabledMarkList = AllOn<engine::ui::UIWidget>(v); })
        .Property<Objects>("Enabled2MarkList", "UIWidget",
                           [](I& i, const Objects& v) { i.Enabled2MarkList = AllOn<engine::ui::UIWidget>(v); });
    // Refs is a free function and cannot join the chain above, so the labels are added in a
    // statement of their own on the same builder.
    Refs<I, engine::ui::UILabel>(item, "UILabel",
                                 {{"LevelName", &I::LevelName}, {"PriceValueLabel", &I::PriceValueLabel},
                                  {"BonusValueLabel", &I::BonusValueLabel},
                                  {"PerformanceRatingValue", &I::PerformanceRatingValue},
                                  {"PerformanceRating", &I::PerformanceRating}});
}

// Only references are registered for the dialog, no methods. Handlers such as OnSaveButtonClicked
// get no layout name here; the layout supplies the five buttons as UIButton references instead.
void RegisterCloudSave(engine::ui::BindingRegistry& registry) {
    using D = UISaveLoad;
    auto dialog = registry.Type<D>("UISaveLoad");
    dialog.Property<GameObject*>("SoundController", [](D& d, GameObject* go) { d.SoundController = go; })
        .Property<GameObject*>("ConfirmationArrowSprite", "UISprite",
                               [](D& d, GameObject* go) { d.ConfirmationArrowSprite = On<engine::ui::UISprite>(go); });
    // FilterSprite is looked up as a UIWidget, while ConfirmationArrowSprite above is looked up as
    // a UISprite, each following its member's declared type. The member pointers carry that type,
    // so an entry placed in the wrong table does not compile.
    Refs<D, engine::ui::UIWidget>(dialog, "UIWidget",
                                  {{"RootWidget", &D::RootWidget}, {"FilterSprite", &D::FilterSprite},
                                   {"SaveLoadDialog", &D::SaveLoadDialog}, {"ConfirmationDialog", &D::ConfirmationDialog}});
    // Eight of the ten labels form two matching sets of date, cash, gold and cars, one local and
    // one cloud; LoadSaveWarning and MessageLabel stand apart.
    Refs<D, engine::ui::UILabel>(dialog, "UILabel",
                                 {{"LoadSaveWarning", &D::LoadSaveWarning}, {"LocalDate", &D::LocalDate},
                                  {"LocalCash", &D::LocalCash}, {"LocalGold", &D::LocalGold}, {"LocalCars", &D::LocalCars},
                                  {"CloudDate", &D::CloudDate}, {"CloudCash", &D::CloudCash}, {"CloudGold", &D::CloudGold},
                                  {"CloudCars", &D::CloudCars}, {"MessageLabel", &D::MessageLabel}});
    Refs<D, engine::ui::UIButton>(dialog, "UIButton",
                                  {{"SaveButton", &D::SaveButton}, {"LoadButton", &D::LoadButton},
                                   {"ContinueButton", &D::ContinueButton}, {"CancelButton", &D::CancelButton},
                                   {"CloseButton", &D::CloseButton}});
    // These two names alone are declared required. This registration does not demand the other
    // references, so dialog code should be ready to find them empty.
    dialog.Required({"RootWidget", "SaveLoadDialog"});
}

}  // namespace

// The helpers pass nothing to one another and share only the registry, so a new type of an
// existing group belongs in that group's helper, and a new group needs its own call here.
void RegisterGarageBindings(engine::ui::BindingRegistry& registry) {
    RegisterWidgets(registry);
    RegisterGarage(registry);
    RegisterCareerList(registry);
    RegisterCloudSave(registry);
}

}  // namespace vd
