/*
 * Plays a push service with two threads, one answering the dependency check and one delivering a
 * made-up token after a pause. Both are joined before being replaced or destroyed.
 */
#include "platform/PushMessagingDesktop.h"

#include <QRandomGenerator>

#include <chrono>

PushMessagingDesktop::~PushMessagingDesktop()
{
    // This one is joined first: its callback may still be starting the token thread, which the
    // second check then sees.
    if (m_worker.joinable())
        m_worker.join();
    if (m_tokenWorker.joinable())
        m_tokenWorker.join();
}

void PushMessagingDesktop::CheckDependencies(std::function<void(Dependency status)> done)
{
    // Assigning to a std::thread that is still joinable would end the program.
    if (m_worker.joinable())
        m_worker.join();
    m_worker = std::thread([done = std::move(done)] {
        if (done)
            done(Dependency::Available);
    });
}

void PushMessagingDesktop::OnTokenReceived(std::function<void(const QString& token)> handler)
{
    if (m_tokenWorker.joinable())
        m_tokenWorker.join();
    m_tokenWorker = std::thread([handler = std::move(handler)] {
        std::this_thread::sleep_for(std::chrono::milliseconds(kTokenDelayMs));
        // 32 random bytes, filled as eight 32-bit numbers, become a token of 64 hex characters.
        QByteArray bytes(32, Qt::Uninitialized);
        QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        if (handler)
            handler(QString::fromLatin1(bytes.toHex()));
    });
}

void PushMessagingDesktop::OnMessageReceived(std::function<void(const QString&)>)
{ }
