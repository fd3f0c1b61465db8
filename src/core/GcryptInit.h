#pragma once
// libgcrypt must be initialised once per process before its first use; every user calls this.
void EnsureGcryptInitialised();
