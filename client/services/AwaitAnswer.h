#pragma once

#include "core/Constants.h"
#include "net/PendingAnswer.h"
#include "ui/UIManager.h"

#include <QObject>

// The shape of a request the player waits for: the loader with "Please wait." until the answer
// comes; then, the loader hidden first, a failed answer's message in the message dialog (and
// then `onFailure`, when given), or `onSuccess` with a successful answer. For a `receiver` destroyed meanwhile only the
// loader is hidden. An answer that never settles (not JSON, the connection closed, abandoned) leaves the loader to the
// connection's own handling (it goes when the server has the socket registered again).
template <typename T>
void AwaitAnswer(QObject* receiver, const PendingAnswer<T>& answer, typename PendingAnswer<T>::Handler onSuccess,
                 typename PendingAnswer<T>::Handler onFailure = {})
{
    UIManager::Instance()->DisplayLoader(Constants::Message::PleaseWait);
    answer.OnAnswer(nullptr, [](const EventResponse<T>&) {
        if (UIManager* ui = UIManager::Instance())
            ui->HideLoader();
    });
    answer.OnAnswer(
        receiver, [onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)](const EventResponse<T>& reply) {
            if (!reply.IsSuccess()) {
                if (UIManager* ui = UIManager::Instance())
                    ui->DisplayMessagePanel(reply.message);
                if (onFailure)
                    onFailure(reply);
                return;
            }
            if (onSuccess)
                onSuccess(reply);
        });
}
