// Keeps a model registered as listener L on the library object T exactly while both are set.
#pragma once

#include "ListenerPrivate.h"

#include <memory>

template <class T, class L> class Listener : public ListenerPrivate {
public:
	explicit Listener(std::shared_ptr<T> monitor, QObject *parent = nullptr) {
		Q_UNUSED(parent)
		setMonitor(std::move(monitor));
	}
	~Listener() override {
		setSelf(nullptr);
		setMonitor(nullptr);
	}

	// Neither setter compares with the old value: the same pointer registers again.
	void setMonitor(std::shared_ptr<T> monitor) {
		if (mMonitor && mSelf) mMonitor->removeListener(mSelf);
		mMonitor = std::move(monitor);
		if (mMonitor && mSelf) mMonitor->addListener(mSelf);
	}
	void setSelf(std::shared_ptr<L> self) {
		if (mMonitor && mSelf) mMonitor->removeListener(mSelf);
		mSelf = std::move(self);
		if (mMonitor && mSelf) mMonitor->addListener(mSelf);
	}

	void onRemoveListener() override {
		setSelf(nullptr);
	}

	std::shared_ptr<T> mMonitor;
	std::shared_ptr<L> mSelf;
};
