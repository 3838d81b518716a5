#pragma once

#include "art/StockPictures.h"
#include "core/SingleInstance.h"
#include "net/TableRecords.h"
#include "ui/Panel.h"
#include "ui/Widgets.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class GamePanel;
class TeenPattiPlayer;

// One dealer of the gallery in the change-dealer panel: picture, name and price ("FREE" when
// the dealer costs nothing). Tapping the row asks whether to change the table's dealer to it.
class DealerRowObject : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows belong to their panel")
    Q_PROPERTY(ImageWidget* imgDealer MEMBER imgDealer CONSTANT)
    Q_PROPERTY(TextWidget* txtDealerPrice MEMBER txtDealerPrice CONSTANT)
    Q_PROPERTY(TextWidget* txtDealerName MEMBER txtDealerName CONSTANT)
    Q_PROPERTY(ButtonWidget* btnSetAsCurrentDealer MEMBER btnSetAsCurrentDealer CONSTANT)
public:
    explicit DealerRowObject(QObject* parent = nullptr);

    ImageWidget* imgDealer;
    TextWidget* txtDealerPrice;
    TextWidget* txtDealerName;
    ButtonWidget* btnSetAsCurrentDealer;
    int dealerId = 0;
    int price = 0;

    void SetData(const DealerStoreData& dealerData);
    Q_INVOKABLE void SetAsCurrentDealer();
};

// The change-dealer panel: the table's current dealer, the tip chooser (1,000 to 64,000 by
// doubling and halving) and the gallery of dealers, men first, then women. A dealer id indexes
// the two lists as one. It also owns the table's dealer picture, which follows
// TableManager::DealerId, and the tip chip that flies from a seat to the tip box.
class ChangeDealerPanel : public Panel, public SingleInstance<ChangeDealerPanel>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(TextWidget* txtCurrentDealerName MEMBER txtCurrentDealerName CONSTANT)
    Q_PROPERTY(ImageWidget* imgCurrentDealerImage MEMBER imgCurrentDealerImage CONSTANT)
    Q_PROPERTY(TextWidget* txtCurrentTipValue MEMBER txtCurrentTipValue CONSTANT)
    Q_PROPERTY(ButtonWidget* btnPlusTipValue MEMBER btnPlusTipValue CONSTANT)
    Q_PROPERTY(ButtonWidget* btnMinusTipValue MEMBER btnMinusTipValue CONSTANT)
    Q_PROPERTY(ButtonWidget* btnTip MEMBER btnTip CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClosePanel MEMBER btnClosePanel CONSTANT)
    Q_PROPERTY(RowList* dealerRows MEMBER dealerRows CONSTANT)
public:
    static constexpr qint64 minimumTipValue = 1000;
    static constexpr qint64 maximumTipValue = 64000;

    explicit ChangeDealerPanel(QObject* parent = nullptr);

    TextWidget* txtCurrentDealerName;
    ImageWidget* imgCurrentDealerImage;
    TextWidget* txtCurrentTipValue;
    ButtonWidget* btnPlusTipValue;
    ButtonWidget* btnMinusTipValue;
    ButtonWidget* btnTip;
    ButtonWidget* btnClosePanel;
    RowList* dealerRows;

    // The gallery: the stock dealers alternate man and woman; here the men come first.
    QList<DealerStoreData> manDealers;
    QList<DealerStoreData> womanDealers;

    DealerStoreData GetDealer(int id) const;
    QString GetDealerSprite(int id) const { return GetDealer(id).sprite; }
    QString GetDealerName(int id) const { return GetDealer(id).name; }
    void SetCurrentDealerSprite(const QString& picture);
    void SetCurrentDealerName(const QString& name);

    qint64 CurrentTipValue() const { return _currentTipValue; }
    void SetCurrentTipValue(qint64 value);

    Q_INVOKABLE void OnPlusTipValueButtonTap();
    Q_INVOKABLE void OnMinusTipValueButtonTap();
    Q_INVOKABLE void OnTipButtonTap();
    Q_INVOKABLE void ClosePanel();

    // The table's tip button: the server chooses the amount.
    void TipFromTable();
    // Asks whether to change to the row's dealer and sends the change when confirmed.
    void AskChangeDealer(const DealerRowObject* row);
    // "OnTipToDealer" at the table: a chip with the amount flies from the tipper's chips to the
    // tip box.
    void FlyTip(const TeenPattiPlayer* seat, double tipAmount);

protected:
    void OnShown() override;

private:
    void BuildGallery();
    void ShowDealer(qint32 dealerId);
    void SendTip(qint64 tip, bool closePanel);

    qint64 _currentTipValue = minimumTipValue;
    bool m_galleryBuilt = false;
};
