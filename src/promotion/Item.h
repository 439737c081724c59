#pragma once
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "promotion/PromotedApps.h"

class Button;
class Picture;
class RawImage;
class Text;

/// One cell of the more-apps grid: title and description cut to their limits, a star row and
/// the app's picture, which replaces the cell's loading mark (its second child) when it comes.
class Item : public Behaviour<Item> {
public:
    static constexpr int TITLE_CHAR_LIMIT = 15;
    static constexpr int DES_CHAR_LIMIT = 60;
    /// Units between two stars of the row.
    static constexpr float kStarStep = 15;
    static constexpr float kPictureWait = 0.5f;

    MoreVo item;
    Ref<Text> Title, Description;
    Ref<RawImage> image;
    Ref<GameObject> Star;
    /// The cell's tap area; bound to ItemClick when the cell starts.
    Ref<Button> button;
    /// Stars go upwards instead of to the right.
    bool landscape = false;
    std::shared_ptr<const Picture> text2d;
    /// The shown picture's name: the app's title.
    std::string sprite;

    void Start() override;
    void SetItem(const MoreVo& app);
    /// The text unchanged if shorter than `limit`, else its first `limit` characters and "...".
    static std::string getLimit(const std::string& input, int limit);
    void setStar(int stars);
    /// Opens the app's link and reports the click.
    void ItemClick();
    void DestroyItem();

private:
    Routine LoadImage();
};
