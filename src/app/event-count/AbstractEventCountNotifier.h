// Counts the events waiting for the user (core thread) and shows the count (UI thread).
#pragma once

#include "EventCountSource.h"
#include "tool/AbstractObject.h"

#include <QMutex>
#include <QObject>
#include <memory>

class AbstractEventCountNotifier : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit AbstractEventCountNotifier(QObject *parent = nullptr);

	// Missed calls, plus unread chat messages while chat is enabled; 0 without a source.
	// Core thread: each reports a call from elsewhere once, under its own name, and counts anyway.
	int getEventCount() const;
	int getCurrentEventCount() const;

	// Shows count. UI thread.
	virtual void notifyEventCount(int count) = 0;

	// Any thread; the count reads the source in the core thread.
	void setEventCountSource(std::shared_ptr<const EventCountSource> source);

private:
	std::shared_ptr<const EventCountSource> eventCountSource() const;
	int countEvents() const;

	mutable QMutex mSourceMutex;
	std::shared_ptr<const EventCountSource> mSource;
	DECLARE_ABSTRACT_OBJECT
};
