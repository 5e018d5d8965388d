#include "Tovik7Service.h"

DEFINE_ABSTRACT_OBJECT(Tovik7Service)

Tovik7Service::Tovik7Service(QObject *parent) : QObject(parent) {
}

Tovik7Service::~Tovik7Service() = default;

void Tovik7Service::saveSession() {
	// The saved session arrives with sign-out and restore.
}

void Tovik7Service::signOut() {
	mEpoch.fetch_add(1, std::memory_order_acq_rel);
	mSessionRefresh.cancel();
	mSession = {};
}
