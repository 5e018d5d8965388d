#include "ConferenceInfoList.h"

#include "tool/thread/ThreadHandoff.h"

QSharedPointer<ConferenceInfoList> ConferenceInfoList::create() {
	return QSharedPointer<ConferenceInfoList>(new ConferenceInfoList(), &ThreadHandoff::deleteLater);
}

ConferenceInfoList::ConferenceInfoList(QObject *parent) : ListProxy(parent) {
}
