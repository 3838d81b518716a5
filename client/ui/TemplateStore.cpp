/*
 * Builds the store; the template paths come from the member initialisers of the class.
 */
#include "ui/TemplateStore.h"

TemplateStore::TemplateStore(QObject* parent)
    : QObject(parent)
{ }
