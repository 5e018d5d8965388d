/*
 * Starts empty and fills itself in two hops: the constructor posts a step to the core thread,
 * which builds the rows and posts them back to the UI thread. The constructor returns before
 * either step's result is in, so a new list can have no rows yet.
 */
#include "PhoneNumberList.h"

#include "model/core/CoreModel.h"
#include "tool/thread/Thread.h"
#include "tool/thread/ThreadHandoff.h"

#include <QCoreApplication>
#include <QPointer>
#include <kestrova/factory.h>

DEFINE_ABSTRACT_OBJECT(PhoneNumberList)

QSharedPointer<PhoneNumberList> PhoneNumberList::create() {
	QSharedPointer<PhoneNumberList> list(new PhoneNumberList(), &ThreadHandoff::deleteLater);
	if (QCoreApplication *app = QCoreApplication::instance()) list->moveToThread(app->thread());
	return list;
}

PhoneNumberList::PhoneNumberList(QObject *parent) : ListProxy(parent) {
	Thread::mustBeInMainThread(getClassName());
	const auto driver = CoreModel::getInstance();
	// Without a core model nothing is posted and the list stays empty.
	if (!driver) return;
	// The core-thread step holds only a guarded reference, read back in this thread.
	const QPointer<PhoneNumberList> self(this);
	QObject *home = QCoreApplication::instance();
	ThreadHandoff::post(driver.get(), [self, home] {
		QList<QSharedPointer<PhoneNumber>> numbers;
		for (const auto &plan : kestrova::Factory::get()->getDialPlans())
			numbers.append(PhoneNumber::create(plan));
		ThreadHandoff::post(home, [self, numbers] {
			if (!self) return; // the list went first: the numbers go with this closure
			Thread::mustBeInMainThread(self->getClassName());
			// Replaces the content in one go, in the thread where the views read the model.
			self->resetData<PhoneNumber>(numbers);
		});
	});
}

PhoneNumberList::~PhoneNumberList() {
	Thread::mustBeInMainThread("~PhoneNumberList");
}
