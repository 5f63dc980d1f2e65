#pragma once

#include "centermodule.h"
#include "uiinteration.h"

#include <QList>
#include <QSignalSpy>
#include <QVariant>

#include <memory>

// The hub as the window meets it: what the window sends it, and what it
// tells the window back, read by message type.
namespace thermiqa_test {

// The types of the messages a spy on the relay's sig_to_ui (or
// sig_from_ui_to_center) recorded, in order.
inline QList<int> types_of(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& args : spy) {
        types << args.at(0).toInt();
    }
    return types;
}

// The values of the messages of one type, in order.
inline QList<QVariant> values_of(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    QList<QVariant> values;
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            values << args.at(1);
        }
    }
    return values;
}

inline int count_type(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    return types_of(spy).count(int(type));
}

// The first message of a type since the spy started; invalid when there was
// none.
inline QVariant first_value(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    for (const QList<QVariant>& args : spy) {
        if (args.at(0).toInt() == int(type)) {
            return args.at(1);
        }
    }
    return QVariant();
}

inline bool has_type(const QSignalSpy& spy, UiInteration::UiSigType_e type)
{
    return first_value(spy, type).isValid();
}

// What the hub told the window from now on.
class MessageLog : public QSignalSpy
{
public:
    explicit MessageLog(CenterModule& hub)
        : QSignalSpy(hub.get_ui_interation(), &UiInteration::sig_to_ui)
    {
    }
    QList<int> types() const { return types_of(*this); }
    QVariant first(UiInteration::UiSigType_e type) const { return first_value(*this, type); }
};

// A message from the window to the hub, as the relay hands it on.
inline void send(CenterModule& hub, UiInteration::UiSigType_e type, const QVariant& value)
{
    hub.get_ui_interation()->slot_from_ui(type, value);
}

// A hub of its own for each test: made in init(), its preview stopped and
// the hub gone in cleanup().
class HubFixture
{
public:
    void make() { hub_ = std::make_unique<CenterModule>(); }
    void release()
    {
        if (hub_) {
            hub_->preview_stop();
            hub_.reset();
        }
    }
    CenterModule& hub() const { return *hub_; }
    void send(UiInteration::UiSigType_e type, const QVariant& value) const
    {
        thermiqa_test::send(*hub_, type, value);
    }

private:
    std::unique_ptr<CenterModule> hub_;
};

} // namespace thermiqa_test
