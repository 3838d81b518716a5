/*
 * Declares a panel with a text and a button for each of four languages, exposed to QML as constant
 * properties. The four public setters stand for the buttons, and all of them end in the private
 * Choose, which sets the language and moves on to the login panel.
 */
#pragma once

#include "core/LanguageText.h"
#include "ui/Panel.h"

// The choice of the interface language, shown on the very first start before the login panel.
class LanguageSelectionPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtEnglishBtn MEMBER txtEnglishBtn CONSTANT)
    Q_PROPERTY(TextWidget* txtHindiBtn MEMBER txtHindiBtn CONSTANT)
    Q_PROPERTY(TextWidget* txtGujaratiBtn MEMBER txtGujaratiBtn CONSTANT)
    Q_PROPERTY(TextWidget* txtMarathiBtn MEMBER txtMarathiBtn CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetEnglishLanguage MEMBER btnSetEnglishLanguage CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetHindiLanguage MEMBER btnSetHindiLanguage CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetGujaratiLanguage MEMBER btnSetGujaratiLanguage CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetMarathiLanguage MEMBER btnSetMarathiLanguage CONSTANT)
public:
    explicit LanguageSelectionPanel(QObject* parent = nullptr);

    // The widgets are created in the constructor and must not be replaced later: a CONSTANT
    // property gives QML no change signal.
    TextWidget* txtEnglishBtn;
    TextWidget* txtHindiBtn;
    TextWidget* txtGujaratiBtn;
    TextWidget* txtMarathiBtn;
    ButtonWidget* btnSetEnglishLanguage;
    ButtonWidget* btnSetHindiLanguage;
    ButtonWidget* btnSetGujaratiLanguage;
    ButtonWidget* btnSetMarathiLanguage;

    Q_INVOKABLE void SetEnglishLanguage();
    Q_INVOKABLE void SetHindiLanguage();
    Q_INVOKABLE void SetGujaratiLanguage();
    Q_INVOKABLE void SetMarathiLanguage();

protected:
    void OnShown() override;

private:
    // A further language needs its own button, text and setter calling this.
    void Choose(Language language);
};
