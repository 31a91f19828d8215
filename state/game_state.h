// The whole memory of a play: plain process-wide integers that every screen's
// handlers read and write directly. All start at zero when the program loads;
// the create handlers of the screens set the few that start otherwise.
#pragma once
#include <cstdint>

// Loading (title screen)
extern int32_t LoadProgress;

// Dialogue stages and the loan
extern int32_t DickStage;
extern int32_t DwarfStage;
extern int32_t TanyaStage;
extern int32_t LoanTaken;

// Player and items
extern int32_t Health;
extern int32_t Money;
extern int32_t HasMedkit;
extern int32_t MedkitCharges;
extern int32_t HasKey;
extern int32_t HasKey2;
extern int32_t HasBrooch;
extern int32_t HasCard;
extern int32_t HasWires;
extern int32_t HasTape;
extern int32_t BookDraw;

// Quest progress
extern int32_t JourneyStage;
extern int32_t TradedWithBill;
extern int32_t JamesStage;
extern int32_t LibrarianMode;
extern int32_t EscapeProgress;
extern int32_t BackRoomSeen;
extern int32_t VicExposed;
extern int32_t BombCountdown;

// Travel counters of the desert map
extern int32_t TripToRestaurant;
extern int32_t TripToBar;
extern int32_t TripToAgency;
extern int32_t TripToCivil;

// Every variable by its name, for the scenario runner's dump and for tests.
struct GameVariable {
    const char *name;
    int32_t *value;
};
extern const GameVariable GameVariables[];
extern const int GameVariableCount;
