#pragma once

// A disk for SQLite that fills up or fails on demand: while one exists it is SQLite's
// default file system, passing everything to the real one unless told to fail.
class FaultyDisk {
public:
    FaultyDisk();
    ~FaultyDisk();
    FaultyDisk(const FaultyDisk&) = delete;
    FaultyDisk& operator=(const FaultyDisk&) = delete;

    // Writes, growing a file and mapping the shared-memory index fail as on a full disk.
    void setFull(bool full);
    // Reads fail as on a failing medium.
    void setReadErrors(bool failing);
};
