#include "AbstractObject.h"

QString AbstractObject::log() const {
	return QStringLiteral("[%1]: %2").arg(getClassName(), QStringLiteral("%1"));
}
