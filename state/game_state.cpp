/*
 * Defines the shared integers and a table pairing each one's name with its address, so a loop over
 * the table can print or reset a whole play.
 */
#include "state/game_state.h"

int32_t LoadProgress;

int32_t DickStage;
int32_t DwarfStage;
int32_t TanyaStage;
int32_t LoanTaken;

int32_t Health;
int32_t Money;
int32_t HasMedkit;
int32_t MedkitCharges;
int32_t HasKey;
int32_t HasKey2;
int32_t HasBrooch;
int32_t HasCard;
int32_t HasWires;
int32_t HasTape;
int32_t BookDraw;

int32_t JourneyStage;
int32_t TradedWithBill;
int32_t JamesStage;
int32_t LibrarianMode;
int32_t EscapeProgress;
int32_t BackRoomSeen;
int32_t VicExposed;
int32_t BombCountdown;

int32_t TripToRestaurant;
int32_t TripToBar;
int32_t TripToAgency;
int32_t TripToCivil;

// One token gives both name and address: VAR(Money) becomes {"Money", &Money}. A new variable
// needs its own entry below, or loops over the table miss it.
#define VAR(name) {#name, &name}
const GameVariable GameVariables[] = {
    VAR(LoadProgress),
    VAR(DickStage), VAR(DwarfStage), VAR(TanyaStage), VAR(LoanTaken),
    VAR(Health), VAR(Money), VAR(HasMedkit), VAR(MedkitCharges),
    VAR(HasKey), VAR(HasKey2), VAR(HasBrooch), VAR(HasCard),
    VAR(HasWires), VAR(HasTape), VAR(BookDraw),
    VAR(JourneyStage), VAR(TradedWithBill), VAR(JamesStage), VAR(LibrarianMode),
    VAR(EscapeProgress), VAR(BackRoomSeen), VAR(VicExposed), VAR(BombCountdown),
    VAR(TripToRestaurant), VAR(TripToBar), VAR(TripToAgency), VAR(TripToCivil),
};
#undef VAR
// Taken from the array's size, so it follows the table: 28 entries now.
const int GameVariableCount = sizeof GameVariables / sizeof GameVariables[0];
