/*
 * Turns counts into a label and signals only when the label changes: going from 0 to -1 stays
 * silent, 0 to 3 emits "3".
 */
#include "EventCountNotifier.h"

EventCountNotifier::EventCountNotifier(QObject *parent) : AbstractEventCountNotifier(parent) {
}

QString EventCountNotifier::badgeLabel(int count) {
	return count < 1 ? QString() : QString::number(count);
}

void EventCountNotifier::notifyEventCount(int count) {
	const QString label = badgeLabel(count);
	if (label == mBadgeLabel) return;
	mBadgeLabel = label;
	emit badgeLabelChanged(mBadgeLabel);
}

QString EventCountNotifier::getBadgeLabel() const {
	return mBadgeLabel;
}
