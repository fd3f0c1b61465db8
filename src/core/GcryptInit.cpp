/*
 * Runs libgcrypt's start-up steps once, without secure memory; threads arriving meanwhile wait
 * until they are done.
 */
#include "core/GcryptInit.h"

#include <gcrypt.h>
#include <mutex>

void EnsureGcryptInitialised()
{
    static std::once_flag Once;
    std::call_once(Once, [] {
        gcry_check_version(nullptr);
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    });
}
