#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <string>

namespace spdlog {
class logger;
}

// The process-wide log. Lines go to a coloured console logger until the hub
// switches the process to its rotating log file.
class Logger : public QObject
{
    Q_OBJECT

public:
    static Logger& instance();

    void debug(const char* text);
    void info(const char* text);
    void warn(const char* text);
    void error(const char* text);
    void critical(const char* text);

    // Each creates a logger, registers it under logger_name and makes it the
    // one in use. On any failure (name taken, file not writable) the logger in
    // use stays as it was and the cause is logged through it; they return
    // whether the switch happened.
    bool use_rotating_file(size_t max_size, size_t max_files, QString file_name, QString logger_name);
    bool use_basic_file(QString file_name, QString logger_name);
    bool use_daily_file(int hour, int minute, QString file_name, QString logger_name);

    // 0 to 5 as spdlog numbers its levels; anything else switches logging off.
    void set_level(int level);
    void set_pattern(std::string pattern);

private:
    Logger();
    ~Logger() override;

    std::shared_ptr<spdlog::logger> current() const;
    void use_registered(const std::string& logger_name);
    template <typename Make> bool switch_to(const QString& logger_name, const char* what, Make make);

    mutable std::mutex mutex_;
    std::shared_ptr<spdlog::logger> logger_;
};

// Formats printf-style into at most 1,023 characters and logs the text at
// the level named by `level` ("debug", "info", "warn", "error", "critical",
// compared exactly); any other level word logs nothing.
void LOG(QString level, const char* format, ...) __attribute__((format(printf, 2, 3)));
