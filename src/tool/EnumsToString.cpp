/*
 * Forwards to KestrovaEnums::toString: directions come back translated, statuses as their
 * enumerator's own name.
 */
#include "EnumsToString.h"

EnumsToString::EnumsToString(QObject *parent) : QObject(parent) {
}

QString EnumsToString::dirToString(KestrovaEnums::CallDir data) {
	return KestrovaEnums::toString(data);
}

QString EnumsToString::statusToString(KestrovaEnums::CallStatus data) {
	return KestrovaEnums::toString(data);
}
