#include "app/screens.h"

#include "screen_table.h"  // made from app/screens.table

#include <string_view>

// Each instance, defined once here beside its creation: a screen missing from
// the table is a link error where it is used, not a null pointer.
#define TARNVALE_DEFINE_SCREEN(instance, Class)                                                  \
    static_assert(std::string_view(Class::kInstanceName) == #instance,                           \
                  "app/screens.table names " #instance ", the layout another instance");       \
    Class *instance = nullptr;
TARNVALE_SCREENS(TARNVALE_DEFINE_SCREEN)
#undef TARNVALE_DEFINE_SCREEN

void screens::createAll()
{
#define TARNVALE_CREATE_SCREEN(instance, Class) kit::Create(instance);
    TARNVALE_SCREENS(TARNVALE_CREATE_SCREEN)
#undef TARNVALE_CREATE_SCREEN
}

QStringList screens::instanceNames()
{
#define TARNVALE_NAME_SCREEN(instance, Class) QStringLiteral(#instance),
    return {TARNVALE_SCREENS(TARNVALE_NAME_SCREEN)};
#undef TARNVALE_NAME_SCREEN
}

kit::Form *screens::makeUnloaded(const QByteArray &className)
{
#define TARNVALE_MAKE_SCREEN(instance, Class) \
    if (className == #Class)                  \
        return new Class;
    TARNVALE_SCREENS(TARNVALE_MAKE_SCREEN)
#undef TARNVALE_MAKE_SCREEN
    return nullptr;
}
