/*
 * Lets the player pick a new profile picture and carries the choice to the server. Opening the
 * panel rebuilds the avatar rows, and a chosen row goes straight to SaveRow. A gallery or camera
 * picture takes a longer path: LoadPicked reads it, Crop shows it, the drag and zoom calls move
 * the selection, and the done button cuts it and hands it to Upload. Both paths change the
 * session's user only in the server's answer and then close the panel.
 */
#include "social/ChoosePicturePanel.h"

#include "social/ProfilePictureRowObject.h"

#include "art/PictureStore.h"
#include "core/Constants.h"
#include "core/DebugLog.h"
#include "net/RequestPayload.h"
#include "platform/PicturePicker.h"
#include "services/AwaitAnswer.h"
#include "state/UserManager.h"
#include "ui/UIManager.h"
#include "ui/Utility.h"

ChoosePicturePanel::ChoosePicturePanel(QObject* parent)
    : Panel(parent)
{
    avatarList = new RowList(this);
    btnGallery = MakeButton(QStringLiteral("btnGallery"));
    btnCamera = MakeButton(QStringLiteral("btnCamera"));
    btnClose = MakeButton(QStringLiteral("btnClose"));
    panelCropView = MakeNode(QStringLiteral("panelCropView"));
    imgCropPicture = MakeImage(QStringLiteral("imgCropPicture"));
    btnCropDone = MakeButton(QStringLiteral("btnCropDone"));
    btnCropCancel = MakeButton(QStringLiteral("btnCropCancel"));
    btnGallery->setLabel(QStringLiteral("Gallery"));
    btnCamera->setLabel(QStringLiteral("Camera"));
    btnCropDone->setLabel(QStringLiteral("Use Picture"));
    btnCropCancel->setLabel(QStringLiteral("Cancel"));
    // Crop ignores new pictures while this view is visible, so it has to start hidden.
    panelCropView->setVisible(false);

    btnGallery->OnTap(this, &ChoosePicturePanel::PickImage);
    btnCamera->OnTap(this, &ChoosePicturePanel::TakePicture);
    btnClose->OnTap(this, &ChoosePicturePanel::ClosePanel);
    btnCropDone->OnTap(this, &ChoosePicturePanel::OnCropDoneButtonTap);
    btnCropCancel->OnTap(this, &ChoosePicturePanel::OnCropCancelButtonTap);
}

// Read afresh on each call, so a replaced `avatars` function takes effect at once. Without it and
// without a UI manager the list is empty, and only a Facebook row can appear.
QList<AvatarStoreData> ChoosePicturePanel::Avatars() const
{
    if (avatars)
        return avatars();
    const UIManager* ui = UIManager::Instance();
    return ui ? ui->avatarStoreDataList : QList<AvatarStoreData>();
}

void ChoosePicturePanel::OnShown()
{
    // The rows are rebuilt at each showing, since the login kind and the configured list may
    // differ from last time.
    avatarList->Clear();
    const PicturePicker* picker = PicturePicker::Instance();
    btnCamera->setVisible(picker && picker->HasCamera());
    const QList<AvatarStoreData> list = Avatars();
    auto addRow = [this](ProfilePictureRowObject* row) {
        row->onChosen = [this](ProfilePictureRowObject* chosen) { SaveRow(chosen); };
        avatarList->Append(row);
    };

    const UserManager* user = UserManager::Instance();
    if (user && user->IsFacebookLogin()) {
        auto* row = new ProfilePictureRowObject(avatarList);
        row->isFbProfile = true;
        row->avatarId = 0;
        row->SetAvatarName(QStringLiteral("Facebook Picture"));
        row->SetAvatarPrice(0);
        if (Utility* utility = Utility::Instance())
            utility->DownloadFbImage(user->FbPlayerId(), FacebookPictureQuality::large, row->imgAvatar, true);
        addRow(row);
    }
    // The configured list's Facebook entry is not an avatar: the Facebook row above stands for it.
    for (const AvatarStoreData& entry : list) {
        if (entry.isFbProfile)
            continue;
        auto* row = new ProfilePictureRowObject(avatarList);
        // The whole list goes along with the entry, although Facebook entries get no row of their
        // own here.
        row->SetData(entry, list);
        addRow(row);
    }
    if (Utility* utility = Utility::Instance())
        utility->ScrollToTop(avatarList);
}

// Saves a built-in avatar or the Facebook picture; the empty image tells that no picture is
// uploaded with it.
void ChoosePicturePanel::SaveRow(ProfilePictureRowObject* row)
{
    const ProfilePictureType type = row->isFbProfile ? ProfilePictureType::fb : ProfilePictureType::avatar;
    // Type and id are copied out of the row, because the list may be cleared and the row deleted
    // before the answer arrives.
    const qint32 avatarId = row->avatarId;
    AwaitAnswer(this, APIManager::Instance()->account().UpdateProfilePicture(type, avatarId, {}),
                [this, type, avatarId](const EventResponse<UpdateProfilePictureResponse>&) {
                    UserManager* user = UserManager::Instance();
                    if (type == ProfilePictureType::avatar) {
                        const QList<AvatarStoreData> list = Avatars();
                        // The id is an index into the avatar list. With 8 avatars the ids 0 to 7
                        // are kept, while 8 or -1 falls back to 0, which keeps list.at() in range.
                        const qint32 saved = avatarId >= 0 && avatarId < list.size() ? avatarId : 0;
                        // With an empty list there is no entry 0 either, so the sprite stays as it
                        // was and only the id is set.
                        if (!list.isEmpty())
                            user->SetProfilePictureSprite(list.at(saved).sprite);
                        user->SetPlayerAvatarId(saved);
                    }
                    user->SetPlayerProfilePictureType(type);
                    MyExtension::Close(this);
                });
}

void ChoosePicturePanel::PickImage()
{
    PicturePicker* picker = PicturePicker::Instance();
    if (!picker)
        return;
    DebugLog::Write(QStringLiteral("Permission result: ") + picker->PermissionResult());
    // The picker reports back later, when the panel may already be destroyed; the QPointer then is
    // null and the path is dropped.
    picker->PickImage(QStringLiteral("Select a image"), QStringLiteral("image/*"), maxSize,
                      [self = QPointer<ChoosePicturePanel>(this)](const QString& path) {
                          if (self)
                              self->LoadPicked(path);
                      });
}

void ChoosePicturePanel::TakePicture()
{
    PicturePicker* picker = PicturePicker::Instance();
    // Asked again here, because this method can also be called from QML without the button that
    // OnShown hides.
    if (!picker || !picker->HasCamera())
        return;
    DebugLog::Write(QStringLiteral("Permission result: ") + picker->PermissionResult());
    picker->TakePicture(maxSize, [self = QPointer<ChoosePicturePanel>(this)](const QString& path) {
        if (self)
            self->LoadPicked(path);
    });
}

void ChoosePicturePanel::LoadPicked(const QString& path)
{
    // An empty path means there is no picture to load, and the panel stays as it is.
    if (path.isEmpty())
        return;
    DebugLog::Write(QStringLiteral("Image path: ") + path);
    const QImage picture = LoadPictureAtPath(path, maxSize);
    if (picture.isNull()) {
        DebugLog::Write(QStringLiteral("Couldn't load texture from ") + path);
        return;
    }
    Crop(picture);
}

// Starts a crop session. A picture that arrives while another is being cropped is dropped, so the
// selection never changes under the player's hands.
void ChoosePicturePanel::Crop(const QImage& picture)
{
    if (panelCropView->visible() || picture.isNull())
        return;
    // The pixels are kept for the done button; the widget only gets a stored copy to show.
    m_cropPicture = picture;
    m_crop.Reset(picture.size());
    imgCropPicture->setPicture(PictureStore::Shared().Put(picture, imgCropPicture));
    panelCropView->setVisible(true);
    // Both crop properties depend on this signal, so it comes after the selection was reset to the
    // new size.
    emit cropChanged();
}

// Turns the selection from picture pixels into fractions, so QML can draw it at whatever size the
// picture is shown. In a 1000 x 800 picture, a 400 pixel square at (100, 200) becomes x 0.1, y
// 0.25, width 0.4, height 0.5. An empty picture gives an empty rectangle, which avoids dividing by
// zero.
QRectF ChoosePicturePanel::CropSelection() const
{
    const QSize size = m_crop.PictureSize();
    if (size.isEmpty())
        return {};
    const QRectF s = m_crop.Selection();
    return QRectF(s.x() / size.width(), s.y() / size.height(), s.width() / size.width(), s.height() / size.height());
}

// The cast keeps the fraction: 1000 x 800 gives 1.25, where an integer division would give 1.
// Without a picture the result is 1.
double ChoosePicturePanel::CropAspect() const
{
    const QSize size = m_crop.PictureSize();
    return size.isEmpty() ? 1.0 : double(size.width()) / size.height();
}

// The inverse of CropSelection's scaling: a drag of 0.1 across a picture 1000 pixels wide moves
// the selection by 100 pixels.
void ChoosePicturePanel::DragCrop(double dxFraction, double dyFraction)
{
    const QSize size = m_crop.PictureSize();
    m_crop.Move(QPointF(dxFraction * size.width(), dyFraction * size.height()));
    emit cropChanged();
}

void ChoosePicturePanel::ZoomCrop(double factor)
{
    m_crop.Zoom(factor);
    emit cropChanged();
}

// Also lets go of the full picture, so anything that still needs its pixels has to run first.
void ChoosePicturePanel::CloseCropView()
{
    panelCropView->setVisible(false);
    imgCropPicture->setPicture({});
    m_cropPicture = QImage();
}

void ChoosePicturePanel::OnCropCancelButtonTap()
{
    CloseCropView();
}

void ChoosePicturePanel::OnCropDoneButtonTap()
{
    // The cut must be made before the view closes, because CloseCropView empties m_cropPicture.
    const QImage cropped = m_crop.Apply(m_cropPicture);
    CloseCropView();
    if (!cropped.isNull())
        Upload(cropped);
}

void ChoosePicturePanel::Upload(const QImage& cropped)
{
    // The limit applies to the Base64 text, which takes 4 characters for 3 bytes: 2,097,152
    // characters hold a PNG of at most 1,572,864 bytes. A text of exactly the limit still passes.
    // The view is closed by now, so a picture that is too large has to be picked again.
    if (RequestPayload::PngBase64(cropped).size() > kMaxUploadBytes) {
        UIManager::Instance()->DisplayMessagePanel(Constants::Message::PictureTooLarge);
        return;
    }
    AwaitAnswer(this, APIManager::Instance()->account().UpdateProfilePicture(ProfilePictureType::manual, 0, cropped),
                [this](const EventResponse<UpdateProfilePictureResponse>& reply) {
                    UserManager* user = UserManager::Instance();
                    // The address comes from the server's reply, since the panel knows only the
                    // pixels it sent.
                    user->SetProfilePictureUrl(reply.result.profilePictureUrl);
                    user->SetPlayerProfilePictureType(ProfilePictureType::manual);
                    MyExtension::Close(this);
                });
}

void ChoosePicturePanel::ClosePanel()
{
    // A crop view left visible would make Crop ignore the next picture after the panel is opened
    // again.
    CloseCropView();
    MyExtension::Close(this);
}
