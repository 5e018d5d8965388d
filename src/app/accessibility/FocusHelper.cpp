/*
 * Creates the attached object as its item's child, so it goes with the item.
 */
#include "FocusHelper.h"

FocusHelper::FocusHelper(QObject *parent) : QObject(parent) {
}

FocusHelperAttached *FocusHelper::qmlAttachedProperties(QObject *object) {
	return new FocusHelperAttached(object);
}
