/*
 * The constructor only passes the parent on to QObject.
 */
#include "TemplateStore.h"

TemplateStore::TemplateStore(QObject* parent)
    : QObject(parent)
{
}
