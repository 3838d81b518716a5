/*
 * Declares the panel that offers the settings of a private table to QML. The widgets are exposed
 * as constant properties and the handlers as invokables, while the chosen values live in plain
 * fields that the widgets overwrite. Opening goes through GetPrivateTableBootEvent, since without
 * boot steps the slider has nothing to choose from.
 */
#pragma once

#include "lobby/ToggleGroup.h"

#include "net/APIManager.h"
#include "ui/Panel.h"

// Sets up a table of the player's own: boot (a slider over the server's boot steps), speed,
// seats, blind, pot limit and game type. Every showing starts from the same choices.
class CreatePrivateTable : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(SliderWidget* sliderBoot MEMBER sliderBoot CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableSpeedSlow MEMBER toggleTableSpeedSlow CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableSpeedFast MEMBER toggleTableSpeedFast CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleNoOfPlayer5 MEMBER toggleNoOfPlayer5 CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleNoOfPlayer7 MEMBER toggleNoOfPlayer7 CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableBlindYes MEMBER toggleTableBlindYes CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableBlindNo MEMBER toggleTableBlindNo CONSTANT)
    Q_PROPERTY(ToggleWidget* togglePotLimitYes MEMBER togglePotLimitYes CONSTANT)
    Q_PROPERTY(ToggleWidget* togglePotLimitNo MEMBER togglePotLimitNo CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableTypeNormal MEMBER toggleTableTypeNormal CONSTANT)
    Q_PROPERTY(ToggleWidget* toggleTableTypeHukum MEMBER toggleTableTypeHukum CONSTANT)
    Q_PROPERTY(TextWidget* txtInitBootPriceMaxBetValue MEMBER txtInitBootPriceMaxBetValue CONSTANT)
    Q_PROPERTY(TextWidget* txtPotLimit MEMBER txtPotLimit CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCreateTable MEMBER btnCreateTable CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
public:
    explicit CreatePrivateTable(QObject* parent = nullptr);

    // The server's last non-empty answer; an empty one leaves it untouched.
    GetPrivateTableBootResponse bootValues;
    // The widgets are created once in the constructor. Their properties are CONSTANT and have no
    // change signal, so QML would not notice a pointer replaced later.
    SliderWidget* sliderBoot;
    // Index into bootValues.boot, taken from the slider; Step checks its range.
    qint32 sliderIndex = 0;
    ToggleWidget* toggleTableSpeedSlow;
    ToggleWidget* toggleTableSpeedFast;
    ToggleWidget* toggleNoOfPlayer5;
    ToggleWidget* toggleNoOfPlayer7;
    ToggleWidget* toggleTableBlindYes;
    ToggleWidget* toggleTableBlindNo;
    ToggleWidget* togglePotLimitYes;
    ToggleWidget* togglePotLimitNo;
    ToggleWidget* toggleTableTypeNormal;
    ToggleWidget* toggleTableTypeHukum;
    TextWidget* txtInitBootPriceMaxBetValue;
    TextWidget* txtPotLimit;
    ButtonWidget* btnCreateTable;
    ButtonWidget* btnClosePanel;

    // These fields are a snapshot of the widgets. ReadAllValues refreshes them on showing and on
    // the create tap, so in between they can lag behind the toggles; isPotLimit alone also follows
    // its toggle at once.
    QString tableSpeed = QStringLiteral("slow");
    bool isTableBlind = false;
    qint32 totalPlayers = 7;
    bool isPotLimit = true;
    QString tableType = QStringLiteral("normal");
    double initialBootPrice = 0;
    double maxBetValue = 0;
    // The maxPot of the step as the server gave it, without the doubling for seven seats.
    double potLimit = 0;

    // Loads the boot steps, then shows the panel.
    Q_INVOKABLE void GetPrivateTableBootEvent();
    // Takes over the slider position and rewrites the texts that depend on the step.
    Q_INVOKABLE void OnSliderValueChanged();
    // Rewrites the pot limit, which depends on the number of seats.
    Q_INVOKABLE void MaxPlayerCountFunction();
    Q_INVOKABLE void SetPotLimit(bool boolValue);
    Q_INVOKABLE void OnCreateTableButtonTap();
    Q_INVOKABLE void ClosePanel();

    // Shows the pot limit, or "-No Limit-" without one.
    void SetPotLimitText(double value);

protected:
    // Runs the reset to the standard choices; it expects bootValues to be filled already.
    void OnShown() override;

private:
    void ReadAllValues();
    // The boot step at sliderIndex (zeros when there is none).
    GetPrivateTableBootResponse::Boot Step() const;
    // The limit to display for the current step and seat choice.
    double SeatPotLimit() const;

    // One group for each pair of toggles, created with the panel as parent.
    ToggleGroup* m_speedGroup;
    ToggleGroup* m_seatGroup;
    ToggleGroup* m_blindGroup;
    ToggleGroup* m_potLimitGroup;
    ToggleGroup* m_typeGroup;
};
