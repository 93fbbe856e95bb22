/*
 * Defines the global cloud API session and resets it by assigning a fresh record.
 */
#include "core/SessaoApi.h"

TSessaoApi SessaoApi;

void LimpaSessaoApi()
{
    SessaoApi = TSessaoApi();
}
