#pragma once

#include "art/StockPictures.h"
#include "net/APIManager.h"
#include "social/SquareCrop.h"
#include "ui/Panel.h"

#include <QImage>
#include <QRectF>

#include <functional>

class ProfilePictureRowObject;

// Changes the own profile picture: one of the built-in avatars, the Facebook picture (for a
// Facebook login, first), or a picture from the gallery or the camera cut to a square in the crop
// view. Every change goes to the server; the session's picture follows a successful one, and the
// chooser closes.
class ChoosePicturePanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("panels are created by the composition root")
    Q_PROPERTY(RowList* avatarList MEMBER avatarList CONSTANT)
    Q_PROPERTY(ButtonWidget* btnGallery MEMBER btnGallery CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCamera MEMBER btnCamera CONSTANT)
    Q_PROPERTY(ButtonWidget* btnClose MEMBER btnClose CONSTANT)
    Q_PROPERTY(NodeWidget* panelCropView MEMBER panelCropView CONSTANT)
    Q_PROPERTY(ImageWidget* imgCropPicture MEMBER imgCropPicture CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCropDone MEMBER btnCropDone CONSTANT)
    Q_PROPERTY(ButtonWidget* btnCropCancel MEMBER btnCropCancel CONSTANT)
    Q_PROPERTY(QRectF cropSelection READ CropSelection NOTIFY cropChanged)
    Q_PROPERTY(double cropAspect READ CropAspect NOTIFY cropChanged)
public:
    // The largest width or height of a picture taken from the gallery or the camera.
    static constexpr int maxSize = 1024;
    // The largest upload: the Base64 text of the cropped picture's PNG.
    static constexpr qsizetype kMaxUploadBytes = 2 * 1024 * 1024;

    explicit ChoosePicturePanel(QObject* parent = nullptr);

    // The rows, owned by the list.
    RowList* avatarList;
    ButtonWidget* btnGallery;
    // Hidden where the device has no camera.
    ButtonWidget* btnCamera;
    ButtonWidget* btnClose;
    NodeWidget* panelCropView;
    ImageWidget* imgCropPicture;
    ButtonWidget* btnCropDone;
    ButtonWidget* btnCropCancel;

    // The built-in avatars; the panel manager's list unless replaced.
    std::function<QList<AvatarStoreData>()> avatars;

    Q_INVOKABLE void PickImage();
    Q_INVOKABLE void TakePicture();
    // Opens the crop view on the picture; nothing while it is open already.
    void Crop(const QImage& picture);
    Q_INVOKABLE void ClosePanel();

    // The crop view: the selection as fractions of the picture's width and height, the picture's
    // width over its height; a drag by fractions of the shown picture's width and height, a zoom.
    QRectF CropSelection() const;
    double CropAspect() const;
    Q_INVOKABLE void DragCrop(double dxFraction, double dyFraction);
    Q_INVOKABLE void ZoomCrop(double factor);
    Q_INVOKABLE void OnCropDoneButtonTap();
    Q_INVOKABLE void OnCropCancelButtonTap();
    const SquareCrop& CropArea() const { return m_crop; }

signals:
    void cropChanged();

protected:
    void OnShown() override;

private:
    QList<AvatarStoreData> Avatars() const;
    void SaveRow(ProfilePictureRowObject* row);
    void LoadPicked(const QString& path);
    void CloseCropView();
    void Upload(const QImage& cropped);

    SquareCrop m_crop;
    QImage m_cropPicture;
};
