/*
 * Puts rank, reward, name and score into the text meshes of a leaderboard row. Each level
 * describes its own fields after those of its base, and the setters keep the number as well as
 * showing it, so that it can be read back while the row is moved or updated.
 */
#include "screens/popups/tournament/GUIPlayerGameCenterCell.h"

#include "core/text/NumberText.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Skeleton.h"
#include "platform/services/LeaderboardInfo.h"
#include "ui/layout/GUILayouter.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void GUILeaderBoardCell::Describe(Fields<GUILeaderBoardCell>& fields) {
    fields.Base<GUILayoutCell>();
}

void GUILeaderboardGameCenterBaseCell::Describe(Fields<GUILeaderboardGameCenterBaseCell>& fields) {
    using Self = GUILeaderboardGameCenterBaseCell;
    fields.Base<GUILeaderBoardCell>();
    fields.Add("rankTextMesh", &Self::rankTextMesh).Required();
    fields.Add("rewardTextMesh", &Self::rewardTextMesh).Required();
    fields.Add("medals", &Self::medals);
}

void GUILeaderboardGameCenterBaseCell::SetRank(int value) {
    rank = value;
    rankTextMesh->SetText(std::to_string(rank + 1));
    // Medals match ranks by index: rank 1 shows the text 2 and lights medals[1]. A rank past the
    // end of the list turns them all off, which also clears a medal left from an earlier rank.
    for (int place = 0; place < std::ssize(medals); ++place)
        medals[place]->SetActive(place == rank);
}

void GUILeaderboardGameCenterBaseCell::SetReward(float value) {
    reward = value;
    rewardTextMesh->SetText(NumberText::RoundTrip(value));
}

void GUIPlayerGameCenterCell::Describe(Fields<GUIPlayerGameCenterCell>& fields) {
    using Self = GUIPlayerGameCenterCell;
    fields.Base<GUILeaderboardGameCenterBaseCell>();
    fields.Add("ownerTextMesh", &Self::ownerTextMesh).Required();
    fields.Add("valueTextMesh", &Self::valueTextMesh).Required();
    fields.Add("scaleCell", &Self::scaleCell).Required();
    fields.Add("rootLayouter", &Self::rootLayouter).Required();
    fields.Add("scalingObjects", &Self::scalingObjects);
    fields.Add("loadingAnimation", &Self::loadingAnimation);
}

void GUIPlayerGameCenterCell::SetScore(float value) {
    // Only the text is cut to whole units: 1234.9 shows as 1234 Ft, while the base keeps 1234.9
    // for Score().
    valueTextMesh->SetText(std::to_string(TruncateToInt(value)) + " Ft");
    GUILeaderboardGameCenterBaseCell::SetScore(value);
}

void GUIPlayerGameCenterCell::SetScore(const LeaderboardInfo& info) {
    // A missing nickname becomes the default name and a missing value counts as 0, so an
    // incomplete record still fills the row.
    SetName(info.nickname.value_or(DEFAULT_USER_NAME));
    SetScore(static_cast<float>(info.value ? info.value->Score : 0));
}

void GUIPlayerGameCenterCell::SetName(const std::string& nickName) {
    ownerTextMesh->SetText(nickName);
}

// Clears texts only: the stored rank and score, the reward and the medals stay as they were.
void GUIPlayerGameCenterCell::MakeEmpty() {
    rankTextMesh->SetText("");
    valueTextMesh->SetText("");
    SetName(DEFAULT_USER_NAME);
}

void GUIPlayerGameCenterCell::ScaleComponents(float scaleCoefficient) {
    // The coefficient is added to 1, so 0.2 gives a scale of 1.2. It sets the scale outright, and
    // repeated calls don't add up.
    for (const Ref<SceneObject>& object : scalingObjects)
        object->GetTransform()->SetLocalScale(Vector3::One() * (1 + scaleCoefficient));
}

void GUIUserGameCenterCell::Describe(Fields<GUIUserGameCenterCell>& fields) {
    fields.Base<GUIPlayerGameCenterCell>();
    fields.Add("arrowAnchor", &GUIUserGameCenterCell::arrowAnchor);
}
