/*
 * Runs the dealer gallery, the tips to the dealer and the chip that flies to the tip box. The
 * constructor splits the stock pictures into two lists and numbers them, and these ids link the
 * gallery rows, the server requests and the dealer shown. Tapping a row asks for confirmation and
 * sends the change, while the picture and name are redrawn when TableManager reports a new dealer
 * id. Tips go through SendTip, whether they come from the panel or from the table.
 */
#include "table/ChangeDealerPanel.h"

#include "table/GamePanel.h"
#include "table/TableLayout.h"
#include "table/TeenPattiPlayer.h"

#include "core/Clock.h"
#include "core/Constants.h"
#include "net/APIManager.h"
#include "services/SoundManager.h"
#include "state/TableManager.h"
#include "state/UserManager.h"
#include "ui/FlyingLayer.h"
#include "ui/TemplateStore.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

#include <QPointer>

// --- Row ---------------------------------------------------------------------------------------

DealerRowObject::DealerRowObject(QObject* parent)
    : QObject(parent)
{
    imgDealer = new ImageWidget(this, QStringLiteral("imgDealer"));
    txtDealerPrice = new TextWidget(this, QStringLiteral("txtDealerPrice"));
    txtDealerName = new TextWidget(this, QStringLiteral("txtDealerName"));
    btnSetAsCurrentDealer = new ButtonWidget(this, QStringLiteral("btnSetAsCurrentDealer"));
    btnSetAsCurrentDealer->OnTap(this, &DealerRowObject::SetAsCurrentDealer);
}

void DealerRowObject::SetData(const DealerStoreData& dealerData)
{
    // Id and price are kept in the row because AskChangeDealer reads them from there for the
    // request.
    dealerId = dealerData.id;
    price = dealerData.price;
    imgDealer->setPicture(dealerData.sprite);
    txtDealerName->SetText(dealerData.name);
    // A price of 0 is shown as a word; other prices use the game's number format.
    txtDealerPrice->SetText(price == 0 ? QStringLiteral("FREE") : Utility::GetGameNormalNumberString(qint64(price)));
}

void DealerRowObject::SetAsCurrentDealer()
{
    // The panel is looked up at the moment of the tap, so a row needs no pointer to it and does
    // nothing when there is none.
    if (ChangeDealerPanel* panel = ChangeDealerPanel::Instance())
        panel->AskChangeDealer(this);
}

// --- Panel -------------------------------------------------------------------------------------

ChangeDealerPanel::ChangeDealerPanel(QObject* parent)
    : Panel(parent)
{
    txtCurrentDealerName = MakeText(QStringLiteral("txtCurrentDealerName"));
    imgCurrentDealerImage = MakeImage(QStringLiteral("imgCurrentDealerImage"));
    txtCurrentTipValue = MakeText(QStringLiteral("txtCurrentTipValue"));
    btnPlusTipValue = MakeButton(QStringLiteral("btnPlusTipValue"));
    btnMinusTipValue = MakeButton(QStringLiteral("btnMinusTipValue"));
    btnTip = MakeButton(QStringLiteral("btnTip"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));
    dealerRows = new RowList(this);

    btnPlusTipValue->setLabel(QStringLiteral("+"));
    btnMinusTipValue->setLabel(QStringLiteral("-"));
    btnTip->setLabel(QStringLiteral("Tip"));
    btnPlusTipValue->OnTap(this, &ChangeDealerPanel::OnPlusTipValueButtonTap);
    btnMinusTipValue->OnTap(this, &ChangeDealerPanel::OnMinusTipValueButtonTap);
    btnTip->OnTap(this, &ChangeDealerPanel::OnTipButtonTap);
    btnClosePanel->OnTap(this, &ChangeDealerPanel::ClosePanel);

    const QList<DealerStoreData> stock = StockPictures::DealerStoreDataList();
    // Deals the pictures out in turn, even positions to manDealers and odd ones to womanDealers.
    // Five pictures give positions 0, 2 and 4 to the first list and 1 and 3 to the second.
    for (int i = 0; i < stock.size(); ++i)
        (i % 2 == 0 ? manDealers : womanDealers).append(stock.at(i));
    // Ids run through both lists without a gap: with three men and two women, the men get 0 to 2
    // and the women 3 and 4. GetDealer relies on this numbering and ChangeDealer sends it to the
    // server, so changing the order of the stock pictures changes which dealer an id means.
    int id = 0;
    for (DealerStoreData& dealer : manDealers)
        dealer.id = id++;
    for (DealerStoreData& dealer : womanDealers)
        dealer.id = id++;

    SetCurrentTipValue(minimumTipValue);
    if (TableManager* table = TableManager::Instance()) {
        // The signal reports later changes only, so the dealer already at the table is drawn once
        // by hand below.
        connect(table, &TableManager::dealerIdChanged, this, &ChangeDealerPanel::ShowDealer);
        ShowDealer(table->DealerId());
    }
}

DealerStoreData ChangeDealerPanel::GetDealer(int id) const
{
    if (id >= 0 && id < manDealers.size())
        return manDealers.at(id);
    // Women follow the men, so the number of men is subtracted: with three men, id 4 becomes index
    // 1. A negative id stays negative here and falls through to the default.
    const qsizetype woman = id - manDealers.size();
    if (woman >= 0 && woman < womanDealers.size())
        return womanDealers.at(woman);
    // An id outside the gallery shows the first dealer rather than nothing.
    return manDealers.isEmpty() ? DealerStoreData{} : manDealers.first();
}

void ChangeDealerPanel::ShowDealer(qint32 dealerId)
{
    SetCurrentDealerSprite(GetDealerSprite(dealerId));
    SetCurrentDealerName(GetDealerName(dealerId));
    // The table's own picture is updated together with the panel's, if a table is registered.
    if (GamePanel* table = GamePanel::Registered())
        table->SetDealerSprite(GetDealerSprite(dealerId));
}

void ChangeDealerPanel::SetCurrentDealerSprite(const QString& picture)
{
    imgCurrentDealerImage->setPicture(picture);
}

void ChangeDealerPanel::SetCurrentDealerName(const QString& name)
{
    txtCurrentDealerName->SetText(name);
}

void ChangeDealerPanel::OnShown()
{
    // The dealer lists are filled once in the constructor, so the rows are built on the first
    // showing and reused afterwards.
    if (!m_galleryBuilt)
        BuildGallery();
    // Each showing starts from the smallest tip; the amount chosen last time is not kept.
    SetCurrentTipValue(minimumTipValue);
    if (Utility* utility = Utility::Instance())
        utility->ScrollToTop(dealerRows);
}

void ChangeDealerPanel::BuildGallery()
{
    m_galleryBuilt = true;
    dealerRows->Clear();
    // The same order as the numbering in the constructor, so a row's position equals its dealer
    // id.
    for (const QList<DealerStoreData>* list : {&manDealers, &womanDealers}) {
        for (const DealerStoreData& dealer : *list) {
            auto* row = new DealerRowObject();
            row->SetData(dealer);
            dealerRows->Append(row);
        }
    }
}

// --- Tip value ---------------------------------------------------------------------------------

void ChangeDealerPanel::SetCurrentTipValue(qint64 value)
{
    _currentTipValue = value;
    txtCurrentTipValue->SetText(Utility::GetGameNormalNumberString(value));
    // Both buttons are shown first, then the one that leads out of the range is hidden. The ends
    // are matched by equality, so plus disappears only when the value is exactly maximumTipValue.
    btnPlusTipValue->setVisible(true);
    btnMinusTipValue->setVisible(true);
    if (value == minimumTipValue)
        btnMinusTipValue->setVisible(false);
    else if (value == maximumTipValue)
        btnPlusTipValue->setVisible(false);
}

void ChangeDealerPanel::OnPlusTipValueButtonTap()
{
    // A step that would pass the maximum is ignored, not cut down to it: with a maximum of 500, a
    // tip of 300 stays at 300 because 600 is too much.
    if (_currentTipValue * 2 <= maximumTipValue)
        SetCurrentTipValue(_currentTipValue * 2);
}

void ChangeDealerPanel::OnMinusTipValueButtonTap()
{
    // Halving undoes a doubling exactly. A result under the minimum is ignored, so the value never
    // drops below it.
    if (_currentTipValue / 2 >= minimumTipValue)
        SetCurrentTipValue(_currentTipValue / 2);
}

// --- Tipping -----------------------------------------------------------------------------------

void ChangeDealerPanel::OnTipButtonTap()
{
    SendTip(_currentTipValue, true);
}

void ChangeDealerPanel::TipFromTable()
{
    // Sends 0 as the amount in place of the panel's chosen value, and leaves the panel's open or
    // closed state alone.
    SendTip(0, false);
}

void ChangeDealerPanel::SendTip(qint64 tip, bool closePanel)
{
    APIManager* api = APIManager::Instance();
    if (!api)
        return;
    // The flag is captured by value because the answer comes after SendTip has returned.
    api->table().TipToDealer(tip).OnAnswer(this, [this, closePanel](const PlainEventResponse& answer) {
        UIManager* ui = UIManager::Instance();
        if (answer.IsSuccess()) {
            const UserManager* user = UserManager::Instance();
            if (GamePanel* table = GamePanel::Registered())
                table->DealerMessage((user ? user->GetUserName() : QString()) +
                                     QStringLiteral(", thanks for the tip!"));
        } else if (ui) {
            ui->DisplayMessagePanel(answer.message);
        }
        // Applies to a refusal as well: the panel closes after the message has been requested.
        if (closePanel)
            ClosePanel();
    });
}

void ChangeDealerPanel::FlyTip(const TeenPattiPlayer* seat, double tipAmount)
{
    GamePanel* table = GamePanel::Registered();
    UIManager* ui = UIManager::Instance();
    const TemplateStore* templates = TemplateStore::Instance();
    Clock* clock = Clock::Instance();
    // The flight is only a display, so it is skipped when anything it needs is absent.
    if (!seat || !table || !ui || !templates || !clock)
        return;
    // A negative index means the player has no seat at this table, so there is no place for the
    // chip to start from.
    if (table->GetTeenPattiPlayerIndex(seat->PlayerId()) < 0)
        return;
    const QPointF from = seat->ChipsPlace();
    const double flight = Constants::AnimationTiming::ChipPlayerToDealerTransferAnimationTime;
    const double safe = Constants::AnimationTiming::SafeTime;

    FlyingLayer* layer = ui->flyingLayer();
    FlyingObject* chip = layer->Spawn(templates->betChipTemplate, from, table, QStringLiteral("tipChip"));
    chip->setPicture(StockPictures::ChipSprite(static_cast<qint64>(tipAmount)));
    chip->setLabel(Utility::GetGameNormalNumberString(tipAmount));
    chip->node->setScale(1);
    // Guarded pointers, because the chip or its layer may be deleted before a timer fires. They
    // also let remove be scheduled twice: once the chip is gone, a further call does nothing.
    const QPointer<FlyingObject> flying(chip);
    const QPointer<FlyingLayer> layerRef(layer);
    auto remove = [flying, layerRef] {
        if (flying && layerRef)
            layerRef->Destroy(flying);
    };
    // A fallback that takes the chip away even if the steps below do not finish. It has to be
    // longer than the whole flight, or the chip would vanish on its way.
    clock->After(Constants::AnimationTiming::DestroyObjectDefaultTime, chip, remove);
    clock->After(safe, chip, [chip, flight, safe, remove] {
        if (Utility* utility = Utility::Instance())
            utility->MoveObject(chip->node, TableLayout::TipBox(), flight);
        if (SoundManager* sound = SoundManager::Instance())
            sound->PlayChipsMoveAudio();
        // Counted from the start of the move, so the chip lasts safe + flight + safe in total.
        // With a flight of 0.5 and a safe time of 0.1, it is removed 0.7 after it was spawned.
        Clock::Instance()->After(flight + safe, chip, remove);
    });
}

// --- Changing the dealer -----------------------------------------------------------------------

void ChangeDealerPanel::AskChangeDealer(const DealerRowObject* row)
{
    UIManager* ui = UIManager::Instance();
    if (!row || !ui)
        return;
    // Copied out of the row now, because the confirmation comes later and the row may no longer
    // exist by then.
    const int price = row->price;
    const int dealerId = row->dealerId;
    // The panel may be destroyed while the question is open, so the callback checks this pointer
    // before closing it. The request itself does not need the panel.
    QPointer<ChangeDealerPanel> self(this);
    ui->DisplayConfirmationPanel(
        QStringLiteral("Change the dealer?"),
        [self, price, dealerId] {
            if (self)
                self->ClosePanel();
            APIManager* api = APIManager::Instance();
            if (!api)
                return;
            // The handler uses nothing of the panel, so it is given no owner and can report a
            // refusal after the panel has closed. Success draws nothing here: the new dealer
            // appears through dealerIdChanged.
            api->table().ChangeDealer(price, dealerId).OnAnswer(nullptr, [](const PlainEventResponse& answer) {
                UIManager* ui = UIManager::Instance();
                if (!answer.IsSuccess() && ui)
                    ui->DisplayMessagePanel(answer.message);
            });
        },
        [] {});
}

void ChangeDealerPanel::ClosePanel()
{
    MyExtension::Close(this);
}
