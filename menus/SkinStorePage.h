#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

/// The skin store: four tabs (balls, paddles, controls, backgrounds), each listing its
/// category's skins as `SkinBox` tiles. It rebuilds the tab on show after every save of the
/// profile, so the tiles and the coin balance always match the profile.
class SkinStorePage : public platform::Component {
public:
    SkinStorePage();

    platform::Ref<platform::Label> ignot;
    /// The catalogue of each tab, in display order.
    std::vector<std::string> ballList, buttonList, backgroundList, platformList;
    platform::Template skinBox;
    /// Parent of the tiles of the tab on show.
    platform::Ref<platform::Object> contentArea;

    /// The tab buttons' faces by category, shown `activeTab` for the tab on show and `idleTab`
    /// otherwise; and the scroll view of the tiles, back at the top when the tab changes.
    std::map<std::string, platform::Ref<platform::Image>> tabFaces;
    platform::Picture activeTab, idleTab;
    platform::Ref<platform::ScrollView> scroll;

    /// Rebuilds the tab on show: balance, then one new tile per catalogue name.
    void Initialize();
    /// Shows the tab of category `typ`; any other word keeps the tab on show. Rebuilds either way.
    void Change(const std::string& typ);
    /// Whether `skinName` is the selected skin of category `typ` (false for any other word).
    bool isSelected(const std::string& skinName, const std::string& typ) const;
    /// Whether `skinName` is owned in category `typ` (false for any other word).
    bool isAvaiable(const std::string& skinName, const std::string& typ) const;
    void Close();

    void Started() override;

    const std::string& type() const { return _type; }
    /// Price of every skin by name (0: free for a rewarded ad).
    const std::map<std::string, int>& prices() const { return _fiyatlar; }

private:
    /// Logs what a hand-edited profile holds that the store cannot show as it is and that reading
    /// the profile let through: a skin owned twice, a selection outside its owned list.
    void ReportProfileFaults() const;
    void ShowTabFaces();

    std::map<std::string, int> _fiyatlar;
    std::optional<std::vector<std::string>> _activeList;
    std::string _type;
};
