// The core-thread model of one contact. Least form for the call history: its full name, its
// addresses and the contact itself; the contacts subsystem completes it.
#pragma once

#include "tool/AbstractObject.h"

#include <QObject>
#include <QString>
#include <list>
#include <memory>

namespace kestrova {
class Address;
class Friend;
} // namespace kestrova

class FriendModel : public QObject, public AbstractObject {
	Q_OBJECT
public:
	explicit FriendModel(const std::shared_ptr<kestrova::Friend> &contact, const QString &name = QString(),
	                     QObject *parent = nullptr);

	QString getFullName() const;
	// Renames the contact and announces it.
	void setFullName(const QString &name);
	std::list<std::shared_ptr<kestrova::Address>> getAddresses() const;
	std::shared_ptr<kestrova::Friend> getFriend() const;

signals:
	void fullNameChanged(const QString &name);

private:
	const std::shared_ptr<kestrova::Friend> mFriend;
	DECLARE_ABSTRACT_OBJECT
};
