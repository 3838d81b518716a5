/*
 * Lets the player pick a gift, sends it to one player or the whole table, and animates gifts
 * between seats. SetData stores the receiver and opens the panel; OnShown then selects the first
 * category, which builds the rows and selects the first gift with its prices. The send handlers
 * work from the stored selection and receiver, so these must be set before a tap. FlyGift is
 * separate from all this: it uses only its arguments and the registered table.
 */
#include "table/GiftStorePanel.h"

#include "table/GamePanel.h"
#include "table/GiftRowObject.h"
#include "table/TeenPattiPlayer.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "net/APIManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

namespace {

// Used for both the movement and the removal delay, so a changed flight time keeps the two in
// step.
constexpr double kGiftFlightTime = 0.5;

const QList<GiftAndRate>& CategoryList(const UIManager* ui, int category)
{
    // The order must match CategoryButtons and the labels in the constructor: index 4, for
    // example, is drinks in all three. The index is not checked here, so callers must pass 0 to 8,
    // as SelectCategory does.
    const QList<GiftAndRate>* lists[] = {&ui->listGiftAnimal, &ui->listGiftCar,    &ui->listGiftChristmas,
                                         &ui->listGiftFlag,   &ui->listGiftDrink,  &ui->listGiftFlower,
                                         &ui->listGiftFood,   &ui->listGiftEmojis, &ui->listGiftHeartAndLove};
    return *lists[category];
}

} // namespace

GiftStorePanel::GiftStorePanel(QObject* parent)
    : Panel(parent)
{
    btnAnimal = MakeButton(QStringLiteral("btnAnimal"));
    btnCar = MakeButton(QStringLiteral("btnCar"));
    btnChristmas = MakeButton(QStringLiteral("btnChristmas"));
    btnFlag = MakeButton(QStringLiteral("btnFlag"));
    btnDrink = MakeButton(QStringLiteral("btnDrink"));
    btnFlower = MakeButton(QStringLiteral("btnFlower"));
    btnFood = MakeButton(QStringLiteral("btnFood"));
    btnEmojis = MakeButton(QStringLiteral("btnEmojis"));
    btnHeartAndLove = MakeButton(QStringLiteral("btnHeartAndLove"));
    imgSelectedGift = MakeImage(QStringLiteral("imgSelectedGift"));
    txtGiftPriceForOne = MakeText(QStringLiteral("txtGiftPriceForOne"));
    txtGiftPriceForTable = MakeText(QStringLiteral("txtGiftPriceForTable"));
    btnSendGiftToOnePlayer = MakeButton(QStringLiteral("btnSendGiftToOnePlayer"));
    btnSendGiftToAllPlayer = MakeButton(QStringLiteral("btnSendGiftToAllPlayer"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    giftRows = new RowList(this);

    // One label per button, in the order of CategoryButtons; a category added there needs a label
    // here and a list in CategoryList.
    static const char* labels[] = {"Animals", "Cars", "Christmas", "Flags", "Drinks",
                                   "Flowers", "Food", "Emojis",    "Love"};
    const QList<ButtonWidget*> buttons = CategoryButtons();
    for (int i = 0; i < buttons.size(); ++i) {
        buttons.at(i)->setLabel(QString::fromLatin1(labels[i]));
        buttons.at(i)->OnTap(this, [this, i] { SelectCategory(i); });
    }
    btnSendGiftToOnePlayer->setLabel(QStringLiteral("Send"));
    btnSendGiftToAllPlayer->setLabel(QStringLiteral("Send to All"));
    btnSendGiftToOnePlayer->OnTap(this, &GiftStorePanel::OnSendGiftToOnePlayerTap);
    btnSendGiftToAllPlayer->OnTap(this, &GiftStorePanel::OnSendGiftToAllPlayerTap);
    btnClosePanel->OnTap(this, &GiftStorePanel::ClosePanel);
}

QList<ButtonWidget*> GiftStorePanel::CategoryButtons() const
{
    return {btnAnimal, btnCar, btnChristmas, btnFlag, btnDrink, btnFlower, btnFood, btnEmojis, btnHeartAndLove};
}

void GiftStorePanel::SetData(const QString& receiverPlayerId)
{
    // The receiver is stored before the panel opens, and stays the same while the player changes
    // category or gift.
    toPlayerId = receiverPlayerId;
    MyExtension::Open(this);
}

void GiftStorePanel::OnShown()
{
    // Each opening starts at the first category again, whatever was chosen last time.
    SelectCategory(0);
}

void GiftStorePanel::SelectCategory(int category)
{
    const UIManager* ui = UIManager::Instance();
    const QList<ButtonWidget*> buttons = CategoryButtons();
    // A missing UI manager or an index outside 0 to 8 leaves the current category and rows
    // untouched.
    if (!ui || category < 0 || category >= buttons.size())
        return;
    // Set before the signal, because a listener reads the new value through SelectedCategory().
    m_category = category;
    emit categoryChanged();
    giftRows->Clear();
    for (const GiftAndRate& entry : CategoryList(ui, category)) {
        auto* row = new GiftRowObject(this);
        // The row is filled before it joins the list, so it never appears there without its
        // picture.
        row->SetData(entry);
        giftRows->Append(row);
    }
    // Selecting the first gift also updates the preview and both prices to fit the new category.
    if (auto* first = giftRows->AtAs<GiftRowObject>(0))
        SelectedGift(first);
}

void GiftStorePanel::DeSelectAllGift()
{
    for (int i = 0; i < giftRows->count(); ++i)
        giftRows->AtAs<GiftRowObject>(i)->imgSelection->setVisible(false);
}

void GiftStorePanel::SelectedGift(GiftRowObject* row)
{
    // All marks are cleared before one is set, so at most one row is marked.
    DeSelectAllGift();
    row->imgSelection->setVisible(true);
    // A copy, not a pointer to the row, because SelectCategory clears the rows while the sending
    // handlers still need the gift.
    selectedGiftData = row->giftData;
    imgSelectedGift->setPicture(selectedGiftData.sprite);
    txtGiftPriceForOne->SetText(Utility::GetGameNormalNumberString(selectedGiftData.price));
    // Seats are counted at each selection. With four seated and a price of 50, the two texts are
    // made from 50 and 200.
    totalPlayers = CountActivePlayers();
    txtGiftPriceForTable->SetText(Utility::GetGameNormalNumberString(totalPlayers * selectedGiftData.price));
}

int GiftStorePanel::CountActivePlayers() const
{
    const GamePanel* table = GamePanel::Registered();
    // Without a table the count is 1, so the table price equals the price for one.
    if (!table)
        return 1;
    int count = 0;
    for (int slot = 0; slot < table->SlotCount(); ++slot) {
        // Each occupied seat counts, the sender's own included.
        if (table->State().Seat(slot).occupied)
            ++count;
    }
    return count;
}

// --- Sending -----------------------------------------------------------------------------------

void GiftStorePanel::OnSendGiftToOnePlayerTap()
{
    APIManager* api = APIManager::Instance();
    // An empty sprite means that no gift has been selected, so there is nothing to send.
    if (!api || selectedGiftData.sprite.isEmpty())
        return;
    api->table()
        .GiftSend(selectedGiftData.price, selectedGiftData.id, toPlayerId)
        .OnAnswer(this, [this](const PlainEventResponse& answer) { Answered(answer); });
    // The panel closes without waiting for the answer; a refusal shows up later as a message from
    // Answered.
    ClosePanel();
}

void GiftStorePanel::OnSendGiftToAllPlayerTap()
{
    APIManager* api = APIManager::Instance();
    if (!api || selectedGiftData.sprite.isEmpty())
        return;
    // The arguments are in a different order from GiftSend: here the id comes before the price.
    // The price sent is for one gift, not the table total, and toPlayerId is not used.
    api->table()
        .GiftSendToAll(selectedGiftData.id, selectedGiftData.price)
        .OnAnswer(this, [this](const PlainEventResponse& answer) { Answered(answer); });
    ClosePanel();
}

void GiftStorePanel::Answered(const PlainEventResponse& answer)
{
    // Success needs no message here; only a refusal is shown, with the server's text.
    if (answer.IsSuccess())
        return;
    if (UIManager* ui = UIManager::Instance())
        ui->DisplayMessagePanel(answer.message);
}

void GiftStorePanel::ClosePanel()
{
    MyExtension::Close(this);
}

// --- Flights -----------------------------------------------------------------------------------

void GiftStorePanel::FlyGift(const TeenPattiPlayer* giver, const TeenPattiPlayer* receiver, int giftId)
{
    GamePanel* table = GamePanel::Registered();
    UIManager* ui = UIManager::Instance();
    const TemplateStore* templates = TemplateStore::Instance();
    Clock* clock = Clock::Instance();
    Utility* utility = Utility::Instance();
    if (!giver || !receiver || giver == receiver || !table || !ui || !templates || !clock || !utility)
        return;
    // A player object can exist without its id having a slot at the table, so both ids are checked
    // before any position is read.
    if (table->GetTeenPattiPlayerIndex(giver->PlayerId()) < 0 ||
        table->GetTeenPattiPlayerIndex(receiver->PlayerId()) < 0)
        return;
    const QPointF start = giver->GiftPlace();
    const QPointF end = receiver->GiftPlace();

    FlyingLayer* layer = ui->flyingLayer();
    // The gift borrows the bet chip's template, then gets its own picture, size and scale.
    FlyingObject* gift = layer->Spawn(templates->betChipTemplate, start, table, QStringLiteral("gift"));
    gift->setPicture(ui->GetGiftSprite(giftId));
    gift->setSize({50, 50});
    gift->node->setScale(1);
    // Guarded pointers, because remove is scheduled twice and the gift or its layer may be gone by
    // the time it runs; QPointer then reads as null and the call does nothing.
    const QPointer<FlyingObject> flying(gift);
    const QPointer<FlyingLayer> layerRef(layer);
    auto remove = [flying, layerRef] {
        if (flying && layerRef)
            layerRef->Destroy(flying);
    };
    utility->MoveObject(gift->node, start, end, kGiftFlightTime);
    // The first removal waits for the flight plus a margin, so the gift is not taken away before
    // it arrives. The second uses the general lifetime limit, and whichever comes first destroys
    // the gift.
    clock->After(kGiftFlightTime + Constants::AnimationTiming::SafeTime, gift, remove);
    clock->After(Constants::AnimationTiming::DestroyObjectDefaultTime, gift, remove);
}
