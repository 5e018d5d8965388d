// The UI-thread mirror of one contact: plain values that QML reads and edits without touching the
// telephony core. A mirror of a stored contact is built in the core thread over its FriendModel
// and moved to the UI thread; a new contact is built empty and gets its model at its first save.
// Edits stay in the mirror until save() writes a snapshot of it into the model; the handlers
// that setSelf attaches keep the mirror current with the model (FriendCoreRelay.cpp). Editing is
// in FriendCoreEditing.cpp, save, undo and removal in FriendCoreSaving.cpp.
#pragma once

#include "tool/AbstractObject.h"
#include "tool/KestrovaEnums.h"
#include "tool/thread/SafeConnection.h"

#include <QColor>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <memory>

class CoreModel;
class FriendModel;

namespace kestrova {
class Friend;
} // namespace kestrova

class FriendCore : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QList<QVariant> allAddresses READ getAllAddresses NOTIFY allAddressesChanged)
	Q_PROPERTY(QList<QVariant> phoneNumbers READ getPhoneNumbers NOTIFY phoneNumberChanged)
	Q_PROPERTY(QList<QVariant> addresses READ getAddresses NOTIFY addressChanged)
	Q_PROPERTY(QList<QVariant> devices READ getDevices NOTIFY devicesChanged)
	Q_PROPERTY(int verifiedDeviceCount MEMBER mVerifiedDeviceCount NOTIFY verifiedDevicesChanged)
	Q_PROPERTY(QString givenName READ getGivenName WRITE setGivenName NOTIFY givenNameChanged)
	Q_PROPERTY(QString familyName READ getFamilyName WRITE setFamilyName NOTIFY familyNameChanged)
	Q_PROPERTY(QString fullName READ getFullName NOTIFY fullNameChanged)
	Q_PROPERTY(QString organization READ getOrganization WRITE setOrganization NOTIFY organizationChanged)
	Q_PROPERTY(QString job READ getJob WRITE setJob NOTIFY jobChanged)
	Q_PROPERTY(QString defaultAddress READ getDefaultAddress WRITE setDefaultAddress NOTIFY defaultAddressChanged)
	Q_PROPERTY(QString defaultFullAddress READ getDefaultFullAddress WRITE setDefaultFullAddress NOTIFY
	               defaultFullAddressChanged)
	Q_PROPERTY(KestrovaEnums::Presence presence MEMBER mPresence NOTIFY presenceChanged)
	Q_PROPERTY(QUrl presenceIcon READ getPresenceIcon NOTIFY presenceChanged)
	Q_PROPERTY(QColor presenceColor READ getPresenceColor NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceStatus READ getPresenceStatus NOTIFY presenceChanged)
	Q_PROPERTY(QString presenceNote MEMBER mPresenceNote NOTIFY presenceChanged)
	Q_PROPERTY(bool isSaved READ getIsSaved NOTIFY isSavedChanged)
	Q_PROPERTY(bool isStored READ getIsStored NOTIFY isStoredChanged)
	Q_PROPERTY(QString pictureUri READ getPictureUri WRITE setPictureUri NOTIFY pictureUriChanged)
	// The picture the avatar shows: the photo when it may be fetched (ContactPhoto), else empty.
	Q_PROPERTY(QString shownPictureUri READ getShownPictureUri NOTIFY pictureUriChanged)
	Q_PROPERTY(bool starred READ getStarred WRITE lSetStarred NOTIFY starredChanged)
	Q_PROPERTY(bool readOnly READ getReadOnly CONSTANT)
	Q_PROPERTY(bool isLdap READ isLdap CONSTANT)
	Q_PROPERTY(bool isAppFriend READ isAppFriend CONSTANT)
	Q_PROPERTY(bool isCardDAV READ isCardDAV CONSTANT)

public:
	using ModelBridge = SafeConnection<FriendCore, FriendModel>;
	using CoreBridge = SafeConnection<FriendCore, CoreModel>;

	// The only way mirrors are made: built, joined (setSelf) in the calling thread, then moved to
	// the UI thread. A contact is read in the core thread; without one the mirror is a new contact.
	static QSharedPointer<FriendCore> create(const std::shared_ptr<kestrova::Friend> &contact, bool isStored = true,
	                                         int sourceFlags = 0);
	FriendCore(const std::shared_ptr<kestrova::Friend> &contact, bool isStored, int sourceFlags);
	// A detached snapshot: the values, without model, bridges, devices, presence or favourite.
	FriendCore(const FriendCore &other);
	~FriendCore() override;

	// Makes the bridges and, once the mirror has a model, attaches the relay handlers.
	void setSelf(QSharedPointer<FriendCore> me);

	std::shared_ptr<FriendModel> getModel() const;

	// Reading.
	QList<QVariant> getPhoneNumbers() const;
	QList<QVariant> getAddresses() const;
	QList<QVariant> getDevices() const;
	QVariant getAddressAt(int index) const;
	QVariant getPhoneNumberAt(int index) const;
	// Numbers that are no address's user part, then the addresses.
	QList<QVariant> getAllAddresses() const;
	QString getGivenName() const;
	QString getFamilyName() const;
	QString getFullName() const;
	QString getOrganization() const;
	QString getJob() const;
	QString getDefaultAddress() const;
	QString getDefaultFullAddress() const;
	QString getPictureUri() const;
	QString getShownPictureUri() const;
	bool getStarred() const;
	bool getIsSaved() const;
	bool getIsStored() const;
	bool getReadOnly() const;
	bool isLdap() const;
	bool isCardDAV() const;
	bool isAppFriend() const;
	QUrl getPresenceIcon() const;
	QColor getPresenceColor() const;
	QString getPresenceStatus() const;
	KestrovaEnums::Presence getPresence() const;
	QString getPresenceNote() const;
	int getVerifiedDeviceCount() const;

	// Setters (UI thread): names are stored simplified; an equal value changes nothing; the
	// editable ones mark the contact unsaved.
	void setGivenName(const QString &name);
	void setFamilyName(const QString &name);
	void setFullName(const QString &name);
	void setOrganization(const QString &organization);
	void setJob(const QString &job);
	void setPictureUri(const QString &uri);
	void setDefaultAddress(const QString &address);
	void setDefaultFullAddress(const QString &address);
	void onPictureUriChanged(const QString &uri);
	void setPresence(KestrovaEnums::Presence presence, const QString &note);
	void setDevices(const QList<QVariant> &devices);
	void resetAddresses(const QList<QVariant> &addresses);
	void resetPhoneNumbers(const QList<QVariant> &numbers);
	void setIsStored(bool isStored);
	void setIsSaved(bool isSaved);
	void onStarredChanged(bool starred);
	void updateVerifiedDevicesCount();

	// Takes over the values of another mirror (undo).
	void reset(const FriendCore &other);
	// Core thread: writes these values (a snapshot's) into the model, or reads the stored ones.
	void writeIntoModel(std::shared_ptr<FriendModel> model) const;
	void writeFromModel(const std::shared_ptr<FriendModel> &model);

	Q_INVOKABLE QString getVCard() const;
	Q_INVOKABLE void appendPhoneNumber(const QString &label, const QString &number);
	Q_INVOKABLE void removePhoneNumber(int index);
	Q_INVOKABLE void setPhoneNumberAt(int index, const QString &label, const QString &phoneNumber);
	Q_INVOKABLE void appendAddress(const QString &addr);
	Q_INVOKABLE void removeAddress(int index);
	Q_INVOKABLE void setAddressAt(int index, const QString &label, const QString &address);
	Q_INVOKABLE KestrovaEnums::SecurityLevel getSecurityLevelForAddress(const QString &address) const;
	Q_INVOKABLE void remove();
	Q_INVOKABLE void save();
	Q_INVOKABLE void undo();

	// The standard labels of address and phone-number entries.
	static QString addressLabel();
	static QString phoneLabel();

signals:
	void friendUpdated();
	void givenNameChanged(QString name);
	void familyNameChanged(QString name);
	void fullNameChanged(QString name);
	void starredChanged();
	void phoneNumberChanged();
	void addressChanged();
	void organizationChanged();
	void jobChanged();
	void pictureUriChanged();
	void saved();
	void isSavedChanged(bool isSaved);
	void isStoredChanged();
	void removed(FriendCore *contact);
	void defaultAddressChanged();
	void defaultFullAddressChanged();
	void allAddressesChanged();
	void devicesChanged();
	void verifiedDevicesChanged();
	void lSetStarred(bool starred);
	void presenceChanged();

private:
	void markUnsaved();
	// Stores text into field when it differs (names simplified); emits change; marks unsaved.
	template <class Signal> bool assignText(QString &field, const QString &value, Signal changed);
	void attachModelHandlers();
	void attachCoreHandlers();
	// Core thread: the entries of the model's contact.
	static QList<QVariant> addressEntries(const std::shared_ptr<FriendModel> &model);
	static QList<QVariant> phoneNumberEntries(const std::shared_ptr<FriendModel> &model);
	static QList<QVariant> deviceEntries(const std::shared_ptr<FriendModel> &model);
	// The core-thread steps of the save of a contact that has no model yet.
	void saveNewContact(const QSharedPointer<FriendCore> &snapshot);
	void completeSave(const QString &vCard, bool success);

	KestrovaEnums::Presence mPresence = KestrovaEnums::Presence::Undefined;
	QString mPresenceNote = QLatin1String("");
	QString mGivenName;
	QString mFamilyName;
	QString mFullName;
	QString mOrganization;
	QString mJob;
	bool mStarred = false;
	QList<QVariant> mPhoneNumberList;
	QList<QVariant> mAddressList;
	QList<QVariant> mDeviceList;
	int mVerifiedDeviceCount = 0;
	QString mDefaultAddress;
	QString mDefaultFullAddress;
	QString mPictureUri;
	// The address of the CardDAV book the contact is kept in, whose origin its photo may come from.
	QString mBookUrl;
	bool mIsSaved = false;
	bool mIsStored = false;
	QString mVCardString;
	bool mIsLdap = false;
	bool mIsCardDAV = false;
	bool mIsAppFriend = false;
	std::shared_ptr<FriendModel> mFriendModel;
	QSharedPointer<ModelBridge> mFriendModelConnection;
	QSharedPointer<CoreBridge> mCoreModelConnection;
	QWeakPointer<FriendCore> mSelf;
	DECLARE_ABSTRACT_OBJECT
};
