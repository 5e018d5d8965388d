#include "ImdnStatus.h"

#include <QVariantMap>

ImdnStatus::ImdnStatus(QString address, KestrovaEnums::ChatMessageState state, QDateTime lastUpdatedTime)
    : address(std::move(address)), state(state), lastUpdatedTime(std::move(lastUpdatedTime)) {
}

bool ImdnStatus::operator==(const ImdnStatus &other) const {
	return state == other.state && address == other.address && lastUpdatedTime == other.lastUpdatedTime;
}

bool ImdnStatus::operator!=(const ImdnStatus &other) const {
	return !(*this == other);
}

QVariant createImdnStatusSingletonVariant(KestrovaEnums::ChatMessageState state, int count) {
	return QVariantMap{{"state", QVariant::fromValue(state)}, {"count", count}};
}
