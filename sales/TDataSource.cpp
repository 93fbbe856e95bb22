/*
 * Runs the form's handler of a data or state change, provided the source is enabled and a handler
 * is set.
 */
#include "sales/TDataSource.h"

void TDataSource::DataChange() const
{
    if (Enabled && OnDataChange)
        OnDataChange();
}

void TDataSource::StateChange() const
{
    if (Enabled && OnStateChange)
        OnStateChange();
}
