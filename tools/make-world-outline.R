#!/usr/bin/env Rscript
# Makes syslib/gis/world.geojson, the world outline of the coordinate-system dialog's locator: the
# land polygons of the public-domain Natural Earth data at 1:110 million (the countries), in CRS84,
# each with only an "FID" property. Run once from the checkout's root, with the Debian packages
# r-cran-rnaturalearthdata and r-cran-sf installed:
#   Rscript tools/make-world-outline.R
# The program and its build never fetch the data; the file made here is committed.
suppressMessages(library(sf))
land <- sf::st_as_sf(rnaturalearthdata::countries110)
land <- sf::st_transform(land, 4326)
land <- sf::st_cast(sf::st_make_valid(sf::st_geometry(land)), "MULTIPOLYGON")
world <- sf::st_sf(FID = seq_along(land) - 1L, geometry = land)
target <- "syslib/gis/world.geojson"
if (file.exists(target)) file.remove(target)
sf::st_write(world, target, driver = "GeoJSON", quiet = TRUE,
             layer_options = c("RFC7946=NO", "COORDINATE_PRECISION=3", "WRITE_NAME=NO"))
