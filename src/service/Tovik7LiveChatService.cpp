#include "Tovik7LiveChatService.h"

Tovik7LiveChatService::Tovik7LiveChatService(QObject *parent) : QObject(parent) {
}
