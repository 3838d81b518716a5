/*
 * Lets the player choose the settings of a private table and sends them to the server.
 * GetPrivateTableBootEvent loads the boot steps and opens the panel; OnShown then resets the
 * choices. Slider and toggle handlers keep the two texts current, with sliderIndex picking the
 * step that Step returns. On the create tap, ReadAllValues copies the widgets into the fields and
 * the request is built from those.
 */
#include "lobby/CreatePrivateTable.h"

#include "lobby/TableJoin.h"

#include "core/Constants.h"
#include "services/AwaitAnswer.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

CreatePrivateTable::CreatePrivateTable(QObject* parent)
    : Panel(parent)
{
    sliderBoot = MakeSlider(QStringLiteral("sliderBoot"));
    // Until the boot steps arrive the slider has a single position, 0.
    sliderBoot->setMaximum(0);
    toggleTableSpeedSlow = MakeToggle(QStringLiteral("toggleTableSpeedSlow"));
    toggleTableSpeedFast = MakeToggle(QStringLiteral("toggleTableSpeedFast"));
    toggleNoOfPlayer5 = MakeToggle(QStringLiteral("toggleNoOfPlayer5"));
    toggleNoOfPlayer7 = MakeToggle(QStringLiteral("toggleNoOfPlayer7"));
    toggleTableBlindYes = MakeToggle(QStringLiteral("toggleTableBlindYes"));
    toggleTableBlindNo = MakeToggle(QStringLiteral("toggleTableBlindNo"));
    togglePotLimitYes = MakeToggle(QStringLiteral("togglePotLimitYes"));
    togglePotLimitNo = MakeToggle(QStringLiteral("togglePotLimitNo"));
    toggleTableTypeNormal = MakeToggle(QStringLiteral("toggleTableTypeNormal"));
    toggleTableTypeHukum = MakeToggle(QStringLiteral("toggleTableTypeHukum"));
    toggleTableSpeedSlow->setLabel(QStringLiteral("Slow"));
    toggleTableSpeedFast->setLabel(QStringLiteral("Fast"));
    toggleNoOfPlayer5->setLabel(QStringLiteral("5"));
    toggleNoOfPlayer7->setLabel(QStringLiteral("7"));
    toggleTableBlindYes->setLabel(QStringLiteral("Yes"));
    toggleTableBlindNo->setLabel(QStringLiteral("No"));
    togglePotLimitYes->setLabel(QStringLiteral("Yes"));
    togglePotLimitNo->setLabel(QStringLiteral("No"));
    toggleTableTypeNormal->setLabel(QStringLiteral("Normal"));
    toggleTableTypeHukum->setLabel(QStringLiteral("Hukum"));
    txtInitBootPriceMaxBetValue = MakeText(QStringLiteral("txtInitBootPriceMaxBetValue"));
    txtPotLimit = MakeText(QStringLiteral("txtPotLimit"));
    btnCreateTable = MakeButton(QStringLiteral("btnCreateTable"));
    btnCreateTable->setLabel(QStringLiteral("Create Table"));
    btnClosePanel = MakeButton(QStringLiteral("btnClosePanel"));

    // The groups take the toggle pointers, so they can be built only after the toggles above. Each
    // pair forms one either-or choice.
    m_speedGroup = new ToggleGroup(this, {toggleTableSpeedSlow, toggleTableSpeedFast});
    m_seatGroup = new ToggleGroup(this, {toggleNoOfPlayer5, toggleNoOfPlayer7});
    m_blindGroup = new ToggleGroup(this, {toggleTableBlindYes, toggleTableBlindNo});
    m_potLimitGroup = new ToggleGroup(this, {togglePotLimitYes, togglePotLimitNo});
    m_typeGroup = new ToggleGroup(this, {toggleTableTypeNormal, toggleTableTypeHukum});
    // Only the seat and pot limit groups need a handler, as they affect the pot limit text; the
    // other three are read when the table is created.
    connect(m_seatGroup, &ToggleGroup::switchedOn, this, &CreatePrivateTable::MaxPlayerCountFunction);
    connect(m_potLimitGroup, &ToggleGroup::switchedOn, this,
            [this](ToggleWidget* toggle) { SetPotLimit(toggle == togglePotLimitYes); });
    connect(sliderBoot, &SliderWidget::moved, this, &CreatePrivateTable::OnSliderValueChanged);
    btnCreateTable->OnTap(this, &CreatePrivateTable::OnCreateTableButtonTap);
    btnClosePanel->OnTap(this, &CreatePrivateTable::ClosePanel);
}

void CreatePrivateTable::GetPrivateTableBootEvent()
{
    AwaitAnswer(this, APIManager::Instance()->lobby().GetPrivateTableBoot(),
                [this](const EventResponse<GetPrivateTableBootResponse>& answer) {
                    // A table cannot be set up without a boot to choose.
                    if (answer.result.boot.isEmpty()) {
                        UIManager::Instance()->DisplayMessagePanel(Constants::Message::PleaseTryAgainLater);
                        return;
                    }
                    // Stored before the panel opens, because OnShown reads the first step from it.
                    // The check above also keeps the slider maximum from becoming -1.
                    bootValues = answer.result;
                    sliderBoot->setMinimum(0);
                    // Slider positions are indexes into the boot list: four steps give a range of
                    // 0 to 3.
                    sliderBoot->setMaximum(static_cast<double>(bootValues.boot.size() - 1));
                    // Shown again with the new steps when it is open already.
                    MyExtension::Close(this);
                    MyExtension::Open(this);
                });
}

void CreatePrivateTable::OnShown()
{
    sliderBoot->SetValue(0);
    // Set directly, before the groups are selected, so that their handlers already work with the
    // first step.
    sliderIndex = 0;
    m_speedGroup->Select(toggleTableSpeedSlow);
    m_blindGroup->Select(toggleTableBlindNo);
    m_seatGroup->Select(toggleNoOfPlayer7);
    m_potLimitGroup->Select(togglePotLimitYes);
    m_typeGroup->Select(toggleTableTypeNormal);
    // Must come before the text update, which writes the pot limit only if isPotLimit is set. The
    // last call then fills both texts from step 0 and the seat choice.
    ReadAllValues();
    OnSliderValueChanged();
}

void CreatePrivateTable::ReadAllValues()
{
    // One toggle of each pair is tested and the other value is the fallback: slow, not blind, 7
    // seats, no limit, hukum.
    tableSpeed = toggleTableSpeedFast->checked() ? QStringLiteral("fast") : QStringLiteral("slow");
    isTableBlind = toggleTableBlindYes->checked();
    totalPlayers = toggleNoOfPlayer5->checked() ? 5 : 7;
    isPotLimit = togglePotLimitYes->checked();
    tableType = toggleTableTypeNormal->checked() ? QStringLiteral("normal") : QStringLiteral("hukum");
    const GetPrivateTableBootResponse::Boot step = Step();
    initialBootPrice = step.boot;
    maxBetValue = step.maxBet;
    potLimit = step.maxPot;
}

GetPrivateTableBootResponse::Boot CreatePrivateTable::Step() const
{
    // Covers the time before the steps are loaded, when the list is empty and even index 0 is out
    // of range.
    if (sliderIndex < 0 || sliderIndex >= bootValues.boot.size())
        return {};
    return bootValues.boot.at(sliderIndex);
}

double CreatePrivateTable::SeatPotLimit() const
{
    // Seven seats double the limit of the step: a maxPot of 1000 shows as 2000 with seven seats
    // and as 1000 with five.
    return Step().maxPot * (toggleNoOfPlayer7->checked() ? 2 : 1);
}

void CreatePrivateTable::OnSliderValueChanged()
{
    // The cast drops any fraction, so a slider value of 2.7 selects step 2.
    sliderIndex = static_cast<qint32>(sliderBoot->value());
    const GetPrivateTableBootResponse::Boot step = Step();
    txtInitBootPriceMaxBetValue->SetText(Utility::GetGameNormalNumberString(step.boot) + QStringLiteral(" / ") +
                                         Utility::GetGameNormalNumberString(step.maxBet));
    // Without a limit the text does not depend on the step and can stay.
    if (isPotLimit)
        SetPotLimitText(SeatPotLimit());
}

void CreatePrivateTable::MaxPlayerCountFunction()
{
    SetPotLimitText(SeatPotLimit());
}

void CreatePrivateTable::SetPotLimit(bool boolValue)
{
    // Set first, because SetPotLimitText reads the flag to choose between the number and the
    // no-limit text.
    isPotLimit = boolValue;
    SetPotLimitText(Step().maxPot);
}

void CreatePrivateTable::SetPotLimitText(double value)
{
    txtPotLimit->SetText(isPotLimit ? Utility::GetGameNormalNumberString(value) : QStringLiteral("-No Limit-"));
}

void CreatePrivateTable::OnCreateTableButtonTap()
{
    ReadAllValues();
    // Local copies let the request function capture values instead of the panel, so it sends the
    // choices as they were at the tap. The boot alone identifies the step; its maxBet and maxPot
    // are not sent.
    const double boot = initialBootPrice;
    const QString type = tableType;
    const qint32 seats = totalPlayers;
    const bool limit = isPotLimit;
    const QString speed = tableSpeed;
    const bool blind = isTableBlind;
    TableJoin::Enter(
        this, QStringLiteral("private"),
        [=] { return APIManager::Instance()->table().CreatePrivateRoom(boot, type, seats, limit, speed, blind); },
        [] { TableJoin::ShowTable(PanelId::createPrivateTable); });
}

void CreatePrivateTable::ClosePanel()
{
    MyExtension::Close(this);
}
