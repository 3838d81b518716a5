// Lobby requests of the default namespace: table choice and the daily bonus.

import { BonusCycle } from '../accounts.js';
import { bootChoiceFor, chaalLimitOf, Classes, Namespaces, NoLimitBoots, potLimitOf, PrivateBoots } from '../lobby.js';
import { ok } from '../protocol.js';

const playerOnly = { playerId: 'string' };

export function lobbyHandlers({ accounts, tables }) {
  return {
    LobbyAction: {
      fields: { type: 'string' },
      handle({ fail }, { type }) {
        if (!Object.hasOwn(Namespaces, type)) return fail('Please choose a valid table type.');
        return ok({ namespaceText: Namespaces[type] });
      },
    },

    GetNoLimitBoot: {
      fields: playerOnly,
      handle() {
        return ok({ boot: [...NoLimitBoots] });
      },
    },

    GetPrivateTableBoot: {
      fields: playerOnly,
      handle() {
        const boot = PrivateBoots.map((b) => ({ boot: b, maxBet: chaalLimitOf(b), maxPot: potLimitOf(b) }));
        return ok({ boot });
      },
    },

    GetPlayOnData: {
      fields: playerOnly,
      async handle({ playerId }) {
        return ok({ bootChoice: bootChoiceFor(await accounts.chips(playerId)) });
      },
    },

    GetPlayOnTableList: {
      fields: { playerId: 'string', gameTypeName: 'string', bootChoice: 'string', gameMode: 'string' },
      async handle({ fail }, { gameTypeName, bootChoice, gameMode }) {
        if (!['normal', 'hukum'].includes(gameTypeName) || !['normal', 'blind'].includes(gameMode)
          || !Classes.some((c) => c.key === bootChoice)) {
          return fail('Please choose a valid table.');
        }
        const tableList = await tables.playOnList(bootChoice, gameTypeName, gameMode === 'blind');
        return ok({ tableList });
      },
    },

    GetDailyBonus: {
      fields: playerOnly,
      async handle({ playerId, fail }) {
        const day = accounts.dueBonusDay(await accounts.get(playerId));
        if (!day) return fail("You have already collected today's bonus.");
        const today = BonusCycle[day - 1];
        return ok({ ...today, dayList: BonusCycle.map((entry) => ({ ...entry })) });
      },
    },

    AddDailyBonus: {
      fields: playerOnly,
      async handle({ playerId }) {
        const player = await accounts.claimBonus(playerId);
        return ok({ chips: player.chips, diamond: player.diamonds }, 'Daily bonus collected.');
      },
    },
  };
}
