// Every dial plan of the core's factory as PhoneNumber rows, in the factory's order. Built in the
// core thread when made, then shown in one reset; it does not change afterwards.
#pragma once

#include "PhoneNumber.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/ListProxy.h"

class PhoneNumberList : public ListProxy, public AbstractObject {
	Q_OBJECT
public:
	static QSharedPointer<PhoneNumberList> create();
	explicit PhoneNumberList(QObject *parent = nullptr);
	~PhoneNumberList() override;

private:
	DECLARE_ABSTRACT_OBJECT
};
