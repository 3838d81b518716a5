#pragma once

#include "table/TableFixture.h"

#include "services/SoundManager.h"
#include "table/BetPanel.h"
#include "table/PreBetPanel.h"
#include "table/SideShowRequestPanel.h"

// The table fixture with sounds, for the round's panels and handlers.
struct RoundFixture : TableFixture
{
    using TableFixture::TableFixture;

    // The arguments of the last request of that name.
    Json LastSent(const QString& event) const
    {
        const RecordingSocket* socket = Socket();
        for (auto it = socket->emitted.rbegin(); it != socket->emitted.rend(); ++it) {
            if (it->event == event)
                return it->args;
        }
        return {};
    }

    SoundManager sound;
};
